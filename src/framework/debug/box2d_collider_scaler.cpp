/*
 * Copies the size and centre of a layout rectangle into a box collider, writing only what differs,
 * so the check can run again each late frame at little cost.
 */
#include "framework/debug/box2d_collider_scaler.h"

namespace Modules::General {

void Box2dColliderScaler::Reset() {
    if (!rootTransform) rootTransform = GetComponent<RectTransform>();
    if (!rootCollider) rootCollider = GetComponent<BoxCollider2D>();
    FitCollider();
}

void Box2dColliderScaler::FitCollider() {
    if (!rootTransform || !rootCollider) return;
    const Rect rect = rootTransform->GetRect();
    if (rootCollider->Size() != rect.Size()) rootCollider->SetSize(rect.Size());
    if (rootCollider->Offset() != rect.Center()) rootCollider->SetOffset(rect.Center());
}

}  // namespace Modules::General
