/*
 * Works out a rectangle and a local position from a layout and the parent's rectangle. Changes to
 * the layout end in `FitToParent`, which passes on to the children only if the rectangle itself
 * has changed.
 */
#include "engine/scene/rect_transform.h"

namespace Engine {

void RectLayout::ReadData(const DataValue& data, Reader& reader) {
    DataValue rest = data;
    if (const DataValue* anchor = data.Find("anchor")) {
        const bool stretches = anchor->IsList() && anchor->AsList().size() == 4;
        Vector4 corners;
        stretches ? reader.Read("anchor", corners, *anchor) : reader.Read("anchor", anchorMin, *anchor);
        if (stretches) anchorMin = Vector2(corners);
        anchorMax = stretches ? Vector2(corners.z, corners.w) : anchorMin;
        // Taken out of the copy because it is not a field of the record.
        rest.AsMap().Remove("anchor");
    }
    reader.ReadFields(FieldsOf(*this), rest);
}

void RectTransform::SetLayout(const RectLayout& value) {
    layout = value;
    FitToParent();
}

void RectTransform::Set(Vector2 RectLayout::*member, Vector2 value) {
    if (std::exchange(layout.*member, value) != value) FitToParent();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    layout.size = max - min;
    // With a pivot of 0.5, offsets (10, 20) and (110, 70) give size (100, 50) and position (60,
    // 45).
    layout.position = min + layout.size * layout.pivot;
    FitToParent();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::CopyPlacement(const Transform& original) {
    Transform::CopyPlacement(original);
    // The cast needs an original of the same type, which `Scene::CopyTree` sees to.
    SetLayout(static_cast<const RectTransform&>(original).layout);
}

void RectTransform::OnLocalPositionSet() {
    // Turns a position set from outside back into layout terms, so that the next fit keeps it.
    layout.position = Vector2(LocalPosition()) - AnchorPoint();
}

void RectTransform::FitToParent() {
    Place({AnchorPoint() + layout.position, LocalPosition().z});
    const Vector2 size = AnchorSpan() + layout.size;
    // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    const Rect fitted{-size.x * layout.pivot.x, -size.y * layout.pivot.y, size.x, size.y};
    if (std::exchange(rect, fitted) != fitted) FitChildren();
}

Rect RectTransform::ParentRect() const {
    const auto* above = dynamic_cast<const RectTransform*>(RawParent());
    return above ? above->rect : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect above = ParentRect();
    return above.Min() + above.Size() * glm::mix(layout.anchorMin, layout.anchorMax, layout.pivot);
}

}  // namespace Engine
