#pragma once

#include "engine/ui/layout/alignment.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

/// Room kept free inside a rectangle, in whole canvas units. It may be negative.
struct Padding {
    Vector2 Total() const { return {left + right, top + bottom}; }

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    AUTHORED_RECORD(Padding, left, right, top, bottom);
};

/// Places its switched-on children, from the top left.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    Padding GetPadding() const { return padding; }
    void SetPadding(Padding value) { Change(padding, value); }

protected:
    std::vector<float> Inputs() const override;
    virtual Vector2 SizeOf(const RectTransform& child) const { return child.GetRect().Size(); }

    std::vector<RectTransform*> Members() const;
    Vector2 InnerSize() const { return Frame().GetRect().Size() - padding.Total(); }
    /// `offset` is rightwards and downwards from the padding's top left corner.
    void Place(RectTransform& child, Vector2 offset, Vector2 size) const;

    Padding padding;
    Alignment alignment = Alignment::Center;

    AUTHORED_FIELDS(LayoutGroup, LayoutController, padding, alignment);
};

/// A row or a column. One that is too long for its rectangle starts at its left or top.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }
    Vector2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(int axis) : axis(axis) {}

private:
    Vector2 SizeOf(const RectTransform& child) const override;
    void Arrange() override;

    int axis;
    float spacing = 0;
    bool controlWidth = false;  ///< Children get their preferred width instead of keeping their own.
    bool controlHeight = false;
    bool expand = false;  ///< The spare length is shared out among the children.

    AUTHORED_FIELDS(LinearLayoutGroup, LayoutGroup, spacing, controlWidth, controlHeight, expand);
};

/// A row, from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}

    AUTHORED_FIELDS(HorizontalLayoutGroup, LinearLayoutGroup);
};

/// A column, from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}

    AUTHORED_FIELDS(VerticalLayoutGroup, LinearLayoutGroup);
};

/// Rows of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize; }
    Vector2 Spacing() const { return spacing; }
    int Columns() const { return columns; }
    void SetCellSize(Vector2 value) { Change(cellSize, value); }
    void SetSpacing(Vector2 value) { Change(spacing, value); }
    /// 0 for as many as fit.
    void SetColumns(int value) { Change(columns, value); }
    Vector2 PreferredSize() const override;

private:
    void Arrange() override;
    int UsedColumns() const;

    Vector2 cellSize{100};
    Vector2 spacing{0};
    int columns = 0;

    AUTHORED_FIELDS(GridLayoutGroup, LayoutGroup, cellSize, spacing, columns);
};

}  // namespace Engine
