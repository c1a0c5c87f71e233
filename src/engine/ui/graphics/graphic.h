#pragma once

#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_component.h"

namespace Engine {

class Canvas;

/// Something that a canvas draws in its object's rectangle, and that may catch touches there. One to an object.
class Graphic : public UiComponent, public ILayoutSource {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    /// Multiplies the colour; a control shows its state by it.
    Color StateTint() const { return stateTint; }
    void SetStateTint(Color value) { stateTint = value; }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    Ref<Canvas> GetCanvas() const;
    /// Built again only after a change of its content or rectangle.
    const std::vector<UiMesh>& Meshes();

    void OnFieldsAnimated() override { MarkChanged(); }

protected:
    virtual std::vector<UiMesh> BuildMeshes(const Rect& rect) const = 0;
    void MarkChanged() { builtRect.reset(); }

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkChanged();
    }

private:
    Color color = Color::White();
    bool raycastTarget = true;

    Color stateTint = Color::White();
    std::vector<UiMesh> meshes;
    std::optional<Rect> builtRect;

    AUTHORED_FIELDS(Graphic, UiComponent, color, raycastTarget);
};

}  // namespace Engine
