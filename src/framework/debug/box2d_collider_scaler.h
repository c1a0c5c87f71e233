#pragma once

#include "engine/physics/2d/collider_2d.h"
#include "engine/ui/ui_component.h"

namespace Modules::General {

/// Keeps a box collider the size of a layout rectangle.
class Box2dColliderScaler : public UiComponent {
public:
    /// Takes the missing references from its own object.
    virtual void Reset();

private:
    // A rectangle does not tell when it is resized, so it is watched.
    void OnLateFrame() override { FitCollider(); }
    void FitCollider();

    Ref<RectTransform> rootTransform;
    Ref<BoxCollider2D> rootCollider;

    AUTHORED_FIELDS(Box2dColliderScaler, UiComponent, rootTransform, rootCollider);
};

}  // namespace Modules::General
