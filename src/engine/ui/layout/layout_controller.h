#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// Sizes or places rectangles, whenever what it depends on has changed.
class LayoutController : public UiComponent {
public:
    /// Lays out at the end of this frame even if nothing seems to have changed.
    void MarkForRebuild() { seenInputs.reset(); }
    /// True if it had to lay out.
    bool Refresh();

    void OnFieldsAnimated() override { MarkForRebuild(); }

protected:
    /// All that the result depends on, apart from its own fields.
    virtual std::vector<float> Inputs() const = 0;
    virtual void Arrange() = 0;

    template <class T>
    void Change(T& field, T value) {
        field = value;
        MarkForRebuild();
    }

private:
    void OnActivated() override;
    void OnDeactivated() override;

    std::optional<std::vector<float>> seenInputs;

    AUTHORED_FIELDS(LayoutController, UiComponent);
};

/// Gives its own rectangle its preferred size.
class ContentSizeFitter : public LayoutController {
private:
    std::vector<float> Inputs() const override;
    void Arrange() override;

    bool fitWidth = false;
    bool fitHeight = false;

    AUTHORED_FIELDS(ContentSizeFitter, LayoutController, fitWidth, fitHeight);
};

/// Refreshes layouts until none of them changes any more, since each may resize another's input.
void SettleLayouts(const std::vector<Ref<LayoutController>>& layouts);
/// Lays out an object and all below it at once, active or not.
void RebuildLayout(const Ref<SceneEntity>& root);

}  // namespace Engine
