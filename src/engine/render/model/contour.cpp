/*
 * Rounds the corners of outlines and paths, and cuts flat polygons into triangles. RoundCorners
 * drops repeated points, works out how much of each side an arc may use, and has AddArc place the
 * points. TriangulatePolygon works apart from these, on plain 2D points that must run
 * anticlockwise, which the sign of SignedArea tells.
 */
#include "engine/render/model/contour.h"

#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {

constexpr float Tiny = 1e-5f;
/// A rounded corner below this radius, and this radius times detail, is drawn with the fewest steps.
constexpr float TightRadius = 0.1f;
constexpr float TightCorner = 0.04f;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// The first of a run of close points stays, with its radius and thickness. RoundCorners relies on
// this, as it normalizes the sides between neighbours.
std::vector<Corner> WithoutRepeats(std::span<const Corner> corners, bool closed) {
    const auto coincide = [](const Corner& a, const Corner& b) { return glm::distance(a.position, b.position) < Tiny; };
    std::vector<Corner> distinct;
    std::ranges::unique_copy(corners, std::back_inserter(distinct), coincide);
    if (closed && distinct.size() > 1 && coincide(distinct.front(), distinct.back())) distinct.pop_back();
    return distinct;
}

void AddArc(std::vector<ContourPoint>& points, const Corner& corner, Vector3 in, Vector3 out, float room,
            float detail) {
    const float turn = std::acos(std::clamp(glm::dot(in, out), -1.f, 1.f));
    // Straight on or straight back, the two sides give no inward direction to normalize, so the
    // corner stays a single point.
    if (std::sin(turn) < 1e-3f) {
        points.push_back({corner.position, in, {}, 0, corner.thickness});
        return;
    }
    // The arc touches each side this far from the corner. At a right angle, a radius of 0.5 with
    // room for 0.2 reaches 0.2, and the radius shrinks to 0.2 with it.
    const float reach = std::min(corner.radius * std::tan(turn / 2), room);
    const float radius = reach / std::tan(turn / 2);
    const Vector3 inward = glm::normalize(out - in * std::cos(turn));
    const Vector3 centre = corner.position - in * reach + inward * radius;
    const Vector3 miter = glm::normalize(out - in) / std::cos(turn / 2);
    const float share = turn / glm::two_pi<float>();
    // A corner this tight is two pixels or so across in a level's view, under the ink: one step per quarter turn
    // strays from the arc by less than a pixel there.
    const bool tight = radius < TightRadius && radius * detail < TightCorner;
    const int sides = tight ? 4 : CircleSides(radius, detail);
    // The 0.05 absorbs rounding error: a quarter turn of 8 sides takes 2 steps even if the product
    // comes out just above 2.
    const int steps = std::max(1, static_cast<int>(std::ceil(share * sides - 0.05f)));
    for (int step = 0; step <= steps; ++step) {
        const float cosine = std::cos(turn * step / steps);
        const float sine = std::sin(turn * step / steps);
        const Vector3 position = centre + (in * sine - inward * cosine) * radius;
        const Vector3 tangent = in * cosine + inward * sine;
        const bool continuesLastArc =
            step == 0 && !points.empty() && glm::distance(points.back().position, position) < 10 * Tiny;
        // Where two arcs meet halfway along a side, the end of one is the start of the next and is
        // stored once.
        if (!continuesLastArc) points.push_back({position, tangent, miter, radius, corner.thickness});
    }
}

// The corner at b must turn left, and no other point of the ring may lie in the triangle or on its
// border.
bool IsEar(std::span<const Vector2> points, const std::vector<int>& ring, int a, int b, int c) {
    const auto side = [&](int from, int to, int point) {
        return Cross(points[to] - points[from], points[point] - points[from]);
    };
    if (side(a, b, c) <= 0) return false;
    return std::ranges::none_of(ring, [&](int point) {
        if (point == a || point == b || point == c) return false;
        return side(a, b, point) >= 0 && side(b, c, point) >= 0 && side(c, a, point) >= 0;
    });
}

}  // namespace

// Sides grow with the square root of the radius, which keeps the gap between chord and arc about
// even. Radius 1 at detail 1 gives 21, rounded to 20; the result stays within 8 to 64.
int CircleSides(float radius, float detail) {
    const float sides = 5 + 16 * std::sqrt(std::max(radius * detail, 0.f));
    return 4 * static_cast<int>(std::clamp(std::round(sides / 4), 2.f, 16.f));
}

std::vector<ContourPoint> RoundCorners(std::span<const Corner> authored, bool closed, float detail) {
    const std::vector<Corner> corners = WithoutRepeats(authored, closed);
    const size_t count = corners.size();
    if (count < (closed ? 3u : 2u)) throw ArgumentError("too few distinct points");

    const auto isEnd = [&](size_t i) { return !closed && (i == 0 || i == count - 1); };
    std::vector<ContourPoint> points;
    for (size_t i = 0; i < count; ++i) {
        const size_t previous = (i + count - 1) % count;
        const size_t next = (i + 1) % count;
        const Vector3 in = corners[i].position - corners[previous].position;
        const Vector3 out = corners[next].position - corners[i].position;
        if (isEnd(i)) {
            points.push_back({corners[i].position, glm::normalize(i == 0 ? out : in), {}, 0, corners[i].thickness});
            continue;
        }
        // Two rounded neighbours share a side half and half. Beside a sharp corner or an end, the
        // arc may take nearly all of it.
        const auto share = [&](size_t other) { return isEnd(other) || corners[other].radius == 0 ? 0.999f : 0.5f; };
        const float room = std::min(glm::length(in) * share(previous), glm::length(out) * share(next));
        AddArc(points, corners[i], glm::normalize(in), glm::normalize(out), room, detail);
    }
    return points;
}

float SignedArea(std::span<const Corner> corners) {
    float area = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        area += Cross(Vector2(corners[i].position), Vector2(corners[(i + 1) % corners.size()].position));
    }
    return area;
}

std::vector<int> TriangulatePolygon(std::span<const Vector2> points) {
    std::vector<int> ring;
    for (size_t i = 0; i < points.size(); ++i) {
        // Repeats stay out of the ring, but the indices still count them, so they fit the caller's
        // array.
        if (glm::distance(points[i], points[(i + 1) % points.size()]) > Tiny) ring.push_back(static_cast<int>(i));
    }
    std::vector<int> triangles;
    size_t at = 0;
    for (size_t misses = 0; ring.size() >= 3;) {
        at %= ring.size();
        const int a = ring[(at + ring.size() - 1) % ring.size()];
        const int b = ring[at];
        const int c = ring[(at + 1) % ring.size()];
        // A polygon that crosses itself runs out of ears: cut anyway rather than loop.
        if (IsEar(points, ring, a, b, c) || ++misses > ring.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
        // Skips the neighbour of a corner just cut, which spreads the cuts around the ring.
        ++at;
    }
    return triangles;
}

}  // namespace Engine
