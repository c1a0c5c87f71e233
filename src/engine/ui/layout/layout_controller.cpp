/*
 * Lays out only when something that matters has changed. Refreshing compares the current inputs
 * with those stored after the last arrangement, and settling repeats this over a set of layouts
 * until a pass changes nothing or the passes run out.
 */
#include "engine/ui/layout/layout_controller.h"

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_system.h"

namespace Engine {

bool LayoutController::Refresh() {
    if (seenInputs == Inputs()) return false;
    Arrange();
    ++Slot<UiSystem>().counts.layouts;
    // Read again after arranging, because a layout may alter its own inputs, as the fitter does
    // with its rectangle. The older values would force another layout in the next pass.
    seenInputs = Inputs();
    return true;
}

void LayoutController::OnActivated() {
    MarkForRebuild();
    Slot<UiSystem>().layouts.insert(this);
}

void LayoutController::OnDeactivated() {
    Slot<UiSystem>().layouts.erase(this);
}

std::vector<float> ContentSizeFitter::Inputs() const {
    const Vector2 wish = PreferredSizeOf(Frame());
    return {wish.x, wish.y, Frame().GetRect().width, Frame().GetRect().height};
}

void ContentSizeFitter::Arrange() {
    // The width first: the height of wrapped text depends on it.
    if (fitWidth) Frame().SetSize({PreferredSizeOf(Frame()).x, Frame().GetRect().height});
    // Asks for the preferred size again, now that the new width is set.
    if (fitHeight) Frame().SetSize({Frame().GetRect().width, PreferredSizeOf(Frame()).y});
}

void SettleLayouts(const std::vector<Ref<LayoutController>>& layouts) {
    constexpr int maxPasses = 8;  // Layouts that contradict each other never settle.
    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < maxPasses; ++pass) {
        hasChanged = false;
        for (const Ref<LayoutController>& layout : layouts) {
            if (layout && layout->Enabled()) Guarded(layout.Get(), [&] { hasChanged |= layout->Refresh(); });
        }
    }
}

void RebuildLayout(const Ref<SceneEntity>& root) {
    const std::vector<Ref<LayoutController>> layouts = root->GetComponentsInChildren<LayoutController>(true);
    // Clears the stored inputs, so each enabled layout arranges at least once.
    for (const Ref<LayoutController>& layout : layouts) layout->MarkForRebuild();
    SettleLayouts(layouts);
}

}  // namespace Engine
