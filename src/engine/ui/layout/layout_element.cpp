/*
 * Finds a preferred size by overwriting: the present size first, then the wishes of the graphic,
 * other sources and the layout element. The last one with a wish wins, for each axis separately.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/ui/graphics/graphic.h"

namespace Engine {

Vector2 PreferredSizeOf(const RectTransform& rect) {
    Vector2 size = rect.GetRect().Size();
    // With a size of (100, 40), a wish of (-1, 60) gives (100, 60). Zero counts as a wish.
    const auto take = [&size](Vector2 wish) { size = {wish.x < 0 ? size.x : wish.x, wish.y < 0 ? size.y : wish.y}; };

    const Ref<Graphic> graphic = rect.GetComponent<Graphic>();
    if (graphic && graphic->Enabled()) take(graphic->PreferredSize());
    for (const std::unique_ptr<Component>& component : rect.RawObject().Components()) {
        const auto* source = dynamic_cast<const ILayoutSource*>(component.get());
        if (source && component->Enabled() && graphic != component.get()) take(source->PreferredSize());
    }
    const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>();
    if (element && element->Enabled()) take({element->PreferredWidth(), element->PreferredHeight()});
    return size;
}

}  // namespace Engine
