#include "engine/physics/2d/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// A corner that stands less than this off its neighbours' line is no corner.
constexpr float flatHeight = 1e-5f;

/// Above zero when a, b, c turn left; twice the area of their triangle.
double Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

bool IsNeedless(Vector2 before, Vector2 corner, Vector2 after) {
    const float reach = glm::distance(before, corner);
    return reach < Outline::weldDistance || std::abs(Turn(before, corner, after)) < flatHeight * reach;
}

/// Removing a corner can make its neighbours needless, so this goes round until nothing changes.
Loop Clean(const Loop& path) {
    Loop loop = WeldPath(path, Outline::weldDistance);
    for (size_t previousSize = 0; loop.size() >= 3 && loop.size() != previousSize;) {
        previousSize = loop.size();
        Loop kept;
        for (size_t i = 0; i < loop.size(); ++i) {
            const Vector2 before = kept.empty() ? loop.back() : kept.back();
            const Vector2 after = i + 1 < loop.size() || kept.empty() ? loop[(i + 1) % loop.size()] : kept.front();
            if (!IsNeedless(before, loop[i], after)) kept.push_back(loop[i]);
        }
        loop = std::move(kept);
    }
    return loop;
}

/// Whether the edge crosses the ray from the point to the right.
bool Crosses(Vector2 from, Vector2 to, Vector2 point) {
    return (from.y > point.y) != (to.y > point.y) && (Turn(from, to, point) > 0) == (to.y > from.y);
}

bool Encloses(const Loop& loop, Vector2 point) {
    bool inside = false;
    Vector2 from = loop.back();
    for (const Vector2& to : loop) {
        if (Crosses(from, to, point)) inside = !inside;
        from = to;
    }
    return inside;
}

/// A point just inside the loop's longest edge. Unlike a corner, it is not shared with a loop that touches this one.
Vector2 InnerPoint(const Loop& loop) {
    Vector2 start = loop.back();
    Vector2 longest = loop.front() - start;
    for (size_t i = 0; i + 1 < loop.size(); ++i) {
        const Vector2 edge = loop[i + 1] - loop[i];
        if (glm::dot(edge, edge) <= glm::dot(longest, longest)) continue;
        start = loop[i];
        longest = edge;
    }
    const float inwards = std::copysign(Outline::weldDistance * 0.1f, SignedArea(loop));
    return start + longest * 0.5f + glm::normalize(Vector2(-longest.y, longest.x)) * inwards;
}

/// Joins holes to a border by cuts of no width, then clips ears off the one ring that results.
class EarClipper {
public:
    EarClipper(const Loop& border, Triangulation& result) : result(result), ring(Add(border)) {}

    void CutHoles(const std::vector<const Loop*>& holeLoops) {
        const auto isLeftOf = [this](int a, int b) { return Point(a).x < Point(b).x; };
        std::vector<Ring> holes;
        for (const Loop* loop : holeLoops) {
            Ring& hole = holes.emplace_back(Add(*loop));
            std::ranges::rotate(hole, std::ranges::max_element(hole, isLeftOf));
        }
        // From right to left, so that no hole still waiting lies across a cut that runs to the right.
        std::ranges::stable_sort(holes, [&](const Ring& a, const Ring& b) { return isLeftOf(b[0], a[0]); });
        for (Ring& hole : holes) Join(std::move(hole));
    }

    void Clip() {
        size_t corner = 0;
        // A whole round without an ear means that the ring crosses itself: what is left stays unfilled.
        for (size_t misses = 0; ring.size() >= 3 && misses < ring.size();) {
            corner %= ring.size();
            const double turn = Turn(Before(corner), At(corner), At(corner + 1));
            if (turn < 0 || (turn > 0 && !IsEmptyCorner(corner))) {
                ++corner;
                ++misses;
                continue;
            }
            if (turn > 0) AddTriangle(corner);
            ring.erase(ring.begin() + std::ptrdiff_t(corner));
            misses = 0;
        }
    }

private:
    using Ring = std::vector<int>;

    Vector2 Point(int vertex) const { return result.vertices[size_t(vertex)]; }
    int Vertex(size_t corner) const { return ring[corner % ring.size()]; }
    Vector2 At(size_t corner) const { return Point(Vertex(corner)); }
    Vector2 Before(size_t corner) const { return At(corner + ring.size() - 1); }

    Ring Add(const Loop& loop) {
        Ring added;
        for (const Vector2& point : loop) {
            added.push_back(int(result.vertices.size()));
            result.vertices.push_back(point);
        }
        return added;
    }

    void AddTriangle(size_t corner) {
        result.triangles.insert(result.triangles.end(),
                                {Vertex(corner + ring.size() - 1), Vertex(corner), Vertex(corner + 1)});
    }

    bool OpensTowards(size_t corner, Vector2 point) const {
        const bool leftOfEntry = Turn(Before(corner), At(corner), point) > 0;
        const bool leftOfExit = Turn(At(corner), At(corner + 1), point) > 0;
        const bool convex = Turn(Before(corner), At(corner), At(corner + 1)) > 0;
        return convex ? leftOfEntry && leftOfExit : leftOfEntry || leftOfExit;
    }

    bool CrossesRing(Vector2 from, Vector2 to) const {
        for (size_t i = 0; i < ring.size(); ++i) {
            const Vector2 a = At(i), b = At(i + 1);
            if (Turn(from, to, a) * Turn(from, to, b) < 0 && Turn(a, b, from) * Turn(a, b, to) < 0) return true;
        }
        return false;
    }

    /// Cuts from the hole's first and rightmost corner to the nearest corner that it can see on its right.
    void Join(Ring hole) {
        const Vector2 from = Point(hole[0]);
        size_t nearest = ring.size();
        float nearestDistance = std::numeric_limits<float>::max();
        for (size_t i = 0; i < ring.size(); ++i) {
            const float distance = glm::distance(from, At(i));
            if (At(i).x < from.x || distance >= nearestDistance) continue;
            if (distance > 0 && (!OpensTowards(i, from) || CrossesRing(from, At(i)))) continue;
            nearest = i;
            nearestDistance = distance;
        }
        if (nearest == ring.size()) return;
        hole.push_back(int(hole[0]));
        hole.push_back(ring[nearest]);
        ring.insert(ring.begin() + std::ptrdiff_t(nearest) + 1, hole.begin(), hole.end());
    }

    bool IsEmptyCorner(size_t corner) const {
        const Vector2 a = Before(corner), b = At(corner), c = At(corner + 1);
        return std::ranges::none_of(ring, [&](int vertex) {
            const Vector2 p = Point(vertex);
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        });
    }

    Triangulation& result;
    Ring ring;
};

}  // namespace

float SignedArea(std::span<const Vector2> loop) {
    double twice = 0;
    for (size_t i = 2; i < loop.size(); ++i) twice += Turn(loop[0], loop[i - 1], loop[i]);
    return float(twice / 2);
}

std::vector<Vector2> WeldPath(std::span<const Vector2> path, float distance) {
    std::vector<Vector2> welded;
    for (const Vector2& point : path) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) continue;
        if (welded.empty() || glm::distance(welded.back(), point) >= distance) welded.push_back(point);
    }
    return welded;
}

Outline::Outline(std::span<const Loop> paths) {
    for (const Loop& path : paths) {
        Loop loop = Clean(path);
        if (std::abs(SignedArea(loop)) > weldDistance * weldDistance) loops.push_back(std::move(loop));
    }
    Orient();
    SortIntoBands();
}

void Outline::Orient() {
    std::vector<float> areas;
    for (const Loop& loop : loops) areas.push_back(std::abs(SignedArea(loop)));
    for (size_t i = 0; i < loops.size(); ++i) {
        const Vector2 inner = InnerPoint(loops[i]);
        bool isHole = false;
        int tightest = -1;
        for (size_t other = 0; other < loops.size(); ++other) {
            if (areas[other] <= areas[i] || !Encloses(loops[other], inner)) continue;
            isHole = !isHole;
            if (tightest < 0 || areas[other] < areas[size_t(tightest)]) tightest = int(other);
        }
        borderOf.push_back(isHole ? tightest : -1);
        if ((SignedArea(loops[i]) < 0) != isHole) std::ranges::reverse(loops[i]);
    }
}

bool Outline::IsConvex() const {
    if (loops.size() != 1) return false;
    const Loop& loop = loops[0];
    for (size_t i = 0; i < loop.size(); ++i) {
        if (Turn(loop[i], loop[(i + 1) % loop.size()], loop[(i + 2) % loop.size()]) <= 0) return false;
    }
    return true;
}

void Outline::SortIntoBands() {
    std::size_t edgeCount = 0;
    bottom = std::numeric_limits<float>::max();
    top = std::numeric_limits<float>::lowest();
    for (const Loop& loop : loops) {
        edgeCount += loop.size();
        for (const Vector2& point : loop) {
            bottom = std::min(bottom, point.y);
            top = std::max(top, point.y);
        }
    }
    if (edgeCount == 0) return;
    // About four edges a band where the outline runs across; many more only where it runs up and down.
    bands.resize(std::max<std::size_t>(1, edgeCount / 4));
    for (const Loop& loop : loops) {
        Vector2 from = loop.back();
        for (const Vector2& to : loop) {
            for (std::size_t band = BandAt(std::min(from.y, to.y)); band <= BandAt(std::max(from.y, to.y)); ++band) {
                bands[band].push_back({from, to});
            }
            from = to;
        }
    }
}

// Rounding cannot put a higher point in a lower band, so an edge is in the band of every height that it spans.
std::size_t Outline::BandAt(float y) const {
    const float share = (y - bottom) / (top - bottom);
    return std::min(std::size_t(std::max(share, 0.0f) * float(bands.size())), bands.size() - 1);
}

// An edge crosses a point's height only if one end is above and the other is not, so outside the bands none does.
bool Outline::Contains(Vector2 point) const {
    if (!(point.y >= bottom && point.y < top)) return false;
    bool inside = false;
    for (const Edge& edge : bands[BandAt(point.y)]) {
        if (Crosses(edge.from, edge.to, point)) inside = !inside;
    }
    return inside;
}

Vector2 Outline::ClosestPoint(Vector2 point) const {
    Vector2 closest = point;
    float closestDistance = std::numeric_limits<float>::max();
    for (const Loop& loop : loops) {
        Vector2 from = loop.back();
        for (const Vector2& to : loop) {
            const Vector2 edge = to - from;
            const Vector2 foot =
                from + edge * std::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.f, 1.f);
            if (const float distance = glm::distance(point, foot); distance < closestDistance) {
                closest = foot;
                closestDistance = distance;
            }
            from = to;
        }
    }
    return closest;
}

Triangulation Outline::Triangulate() const {
    Triangulation result;
    for (size_t border = 0; border < loops.size(); ++border) {
        if (borderOf[border] >= 0) continue;
        std::vector<const Loop*> holes;
        for (size_t i = 0; i < loops.size(); ++i) {
            if (borderOf[i] == int(border)) holes.push_back(&loops[i]);
        }
        EarClipper clipper(loops[border], result);
        clipper.CutHoles(holes);
        clipper.Clip();
    }
    return result;
}

}  // namespace Engine
