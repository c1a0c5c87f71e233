/*
 * Arranges child rectangles in a row, a column or a grid. The base class gathers the members,
 * lists the inputs that trigger a new layout and turns offsets into anchored positions; the
 * derived classes compute the offsets. They take the spare room from their own preferred size, so
 * measuring and placing must agree on sizes and spacing.
 */
#include "engine/ui/layout/layout_group.h"

namespace Engine {

std::vector<float> LayoutGroup::Inputs() const {
    std::vector<float> inputs{Frame().GetRect().width, Frame().GetRect().height};
    for (const RectTransform* child : Members()) {
        const Vector2 size = SizeOf(*child);
        // Makes a swap of two equally large children show up as a change.
        const auto identity = static_cast<float>(child->InstanceId() % (1 << 24));  // What a float holds exactly.
        inputs.insert(inputs.end(), {identity, size.x, size.y});
    }
    return inputs;
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (Transform* child : Frame().RawChildren()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->RawObject().ActiveSelf()) continue;
        const Ref<LayoutElement> element = rect->GetComponent<LayoutElement>();
        if (!element || !element->IgnoreLayout()) members.push_back(rect);
    }
    return members;
}

void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) const {
    const Vector2 pivot = child.Pivot();
    const Vector2 corner = offset + Vector2(padding.left, padding.top);
    // Offsets grow downwards but y grows upwards, hence the minus signs. Without padding, offset
    // (10, 20), size (100, 40) and a central pivot give (60, -40).
    const Vector2 position(corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y));
    child.SetLayout({{0, 1}, {0, 1}, pivot, position, size});
}

Vector2 LinearLayoutGroup::SizeOf(const RectTransform& child) const {
    const Vector2 own = child.GetRect().Size();
    if (!controlWidth && !controlHeight) return own;
    const Vector2 wish = PreferredSizeOf(child);
    return {controlWidth ? wish.x : own.x, controlHeight ? wish.y : own.y};
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    const std::vector<RectTransform*> members = Members();
    Vector2 total(0);
    for (const RectTransform* child : members) {
        const Vector2 size = SizeOf(*child);
        // Spacing goes before all but the first: three children of 50 with spacing 10 take 170.
        total[axis] += size[axis] + (child == members.front() ? 0 : spacing);
        total[1 - axis] = std::max(total[1 - axis], size[1 - axis]);
    }
    return total + padding.Total();
}

void LinearLayoutGroup::Arrange() {
    const std::vector<RectTransform*> members = Members();
    if (members.empty()) return;
    const Vector2 share = LeadingShare(alignment);
    // Never negative, so content that is too long starts at the leading edge whatever the
    // alignment.
    const float spare = std::max(0.0f, Frame().GetRect().Size()[axis] - PreferredSize()[axis]);
    // Widens each child's slot, not the child: a spare 60 among three gives each slot 20 more.
    const float extra = expand ? spare / float(members.size()) : 0;

    float cursor = expand ? 0 : spare * share[axis];
    for (RectTransform* child : members) {
        const Vector2 size = SizeOf(*child);
        // Aligns across the row or column; the entry along it is replaced next.
        Vector2 offset = (InnerSize() - size) * share;
        offset[axis] = cursor + extra * share[axis];
        Place(*child, offset, size);
        cursor += size[axis] + extra + spacing;
    }
}

int GridLayoutGroup::UsedColumns() const {
    constexpr float tolerance = 0.001f;
    // The added spacing makes up for the last column having none after it: width 320, cells of 100
    // and spacing 10 give 330 / 110 = 3. The tolerance keeps a rounding error from losing a
    // column.
    const int fitting = Mathf::FloorToInt((InnerSize().x + spacing.x + tolerance) / (cellSize.x + spacing.x));
    return columns > 0 ? columns : std::max(1, std::min(fitting, static_cast<int>(Members().size())));
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int across = UsedColumns();
    // Rounds up: 7 members in 3 columns need 3 rows, and no members need none.
    const int down = (static_cast<int>(Members().size()) + across - 1) / across;
    // Without rows the subtracted spacing would go below zero, hence the lower limit.
    return glm::max(Vector2(across, down) * (cellSize + spacing) - spacing, 0.0f) + padding.Total();
}

void GridLayoutGroup::Arrange() {
    const int across = UsedColumns();
    const Vector2 start = (Frame().GetRect().Size() - PreferredSize()) * LeadingShare(alignment);
    int index = 0;
    for (RectTransform* child : Members()) {
        // With 3 columns, index 4 lands in column 1 of row 1, counted from 0.
        Place(*child, start + Vector2(index % across, index / across) * (cellSize + spacing), cellSize);
        ++index;
    }
}

}  // namespace Engine
