#include "engine/ui/canvas/mask.h"

namespace Engine {

// The radius is held to half the shorter side, so opposite arcs never overlap: a 100 by 40
// rectangle with a corner radius of 30 uses 20. Round corners give 7 points each, square ones a
// single point each. The corners follow the same turn as the angle.
std::vector<Vector2> Mask::Outline() const {
    const Rect rect = Frame().GetRect();
    const float radius = std::max(0.0f, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
    const Vector2 reach = rect.Size() / 2.0f - radius;
    const int steps = radius > 0 ? 6 : 0;

    std::vector<Vector2> points;
    float startAngle = 0;
    for (const Vector2& corner : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = startAngle + Mathf::pi / 2 * float(step) / float(std::max(steps, 1));
            points.push_back(rect.Center() + corner * reach + Vector2(std::cos(angle), std::sin(angle)) * radius);
        }
        startAngle += Mathf::pi / 2;
    }
    return points;
}

}  // namespace Engine
