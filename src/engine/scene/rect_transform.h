#pragma once

#include "engine/scene/transform.h"

namespace Engine {

/// How a rectangle sits in its parent's. Anchors and pivot are fractions, from the bottom left.
/// In data, "anchor" sets both anchors: `[x, y]`, or `[minX, minY, maxX, maxY]` to stretch; `[0, 0, 1, 1]` fills.
struct RectLayout {
    void ReadData(const DataValue& data, Reader& reader);

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 position{0};  ///< Of the pivot, from the anchors.
    Vector2 size{0};      ///< Added to the distance between the anchors.

    AUTHORED_RECORD(RectLayout, anchorMin, anchorMax, pivot, position, size);
};

/// The transform of a UI object. Its rectangle and local position follow its layout at once.
class RectTransform : public Transform {
public:
    const RectLayout& Layout() const { return layout; }
    void SetLayout(const RectLayout& value);

    Vector2 AnchorMin() const { return layout.anchorMin; }
    Vector2 AnchorMax() const { return layout.anchorMax; }
    Vector2 Pivot() const { return layout.pivot; }
    Vector2 AnchoredPosition() const { return layout.position; }
    Vector2 SizeDelta() const { return layout.size; }
    void SetAnchorMin(Vector2 value) { Set(&RectLayout::anchorMin, value); }
    void SetAnchorMax(Vector2 value) { Set(&RectLayout::anchorMax, value); }
    void SetPivot(Vector2 value) { Set(&RectLayout::pivot, value); }
    void SetAnchoredPosition(Vector2 value) { Set(&RectLayout::position, value); }
    void SetSizeDelta(Vector2 value) { Set(&RectLayout::size, value); }

    /// Places the corners at these distances from their anchors.
    void SetOffsets(Vector2 min, Vector2 max);

    /// In local space, where the pivot is the origin.
    const Rect& GetRect() const { return rect; }
    /// Sets the rectangle's size whatever the anchors are.
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    void CopyPlacement(const Transform& original) override;
    void OnLocalPositionSet() override;
    void FitToParent() override;

    void Set(Vector2 RectLayout::*member, Vector2 value);
    Rect ParentRect() const;
    Vector2 AnchorSpan() const { return ParentRect().Size() * (layout.anchorMax - layout.anchorMin); }
    Vector2 AnchorPoint() const;

    RectLayout layout;
    Rect rect;
};

}  // namespace Engine
