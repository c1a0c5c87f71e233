/*
 * Builds triangle surfaces by laying down rings of vertices and stitching neighbouring rings
 * together by index arithmetic. Lathe, Extrusion and Tube first pass their corners through
 * RoundCorners, Ellipsoid computes its rings directly, and Quad needs none. JoinRings takes the
 * whole vertex list as rings of one size, so a surface may hold nothing else when it runs, and the
 * rings have to be pushed in their order along the solid. Triangles run anticlockwise as seen from
 * outside, and Transform restores that after mirroring.
 */
#include "engine/render/model/solids.h"

#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {

constexpr float Pi = glm::pi<float>();

// A vector too short to have a direction becomes zero, which also keeps a zero grain zero through
// Transform.
Vector3 Unit(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vector3(0);
}

/// To the right of the direction of travel: outward for an anticlockwise outline.
Vector3 Outward(const ContourPoint& point) {
    return {point.tangent.y, -point.tangent.x, 0};
}

// Normals count as well as positions, since two rings may share a place and differ only in their
// normals, as at the rim of a flat cap. The triangles between them have no area but connect the
// two.
bool Coincide(const Surface::Vertex& a, const Surface::Vertex& b) {
    return glm::distance(a.position, b.position) < 1e-6f && glm::distance(a.normal, b.normal) < 1e-3f;
}

// Skips triangles that collapse where a whole ring shares one point, as at a pole. The vertices
// stay, so the ring arithmetic still holds.
void AddTriangle(Surface& surface, int a, int b, int c) {
    const auto& v = surface.vertices;
    if (Coincide(v[a], v[b]) || Coincide(v[b], v[c]) || Coincide(v[c], v[a])) return;
    surface.triangles.insert(surface.triangles.end(), {a, b, c});
}

/// Joins all the vertices, taken as rings that run anticlockwise in x and y and follow each other along +z.
void JoinRings(Surface& surface, int ringSize, bool wraps = true) {
    // With rings of 4 in 12 vertices, start takes 0 and 4, as the last ring has no successor. At i
    // = 3 a wrapping ring gives the triangles 3, 0, 4 and 3, 4, 7.
    for (int start = 0; start + ringSize < std::ssize(surface.vertices); start += ringSize) {
        for (int i = 0; i < (wraps ? ringSize : ringSize - 1); ++i) {
            const int a = start + i;
            const int b = start + (i + 1) % ringSize;
            AddTriangle(surface, a, b, b + ringSize);
            AddTriangle(surface, a, b + ringSize, a + ringSize);
        }
    }
}

// Moves a point inwards without folding a rounded convex corner over itself. At radius 0.1 and
// distance 0.3, the points of the arc first go 0.1 to its centre, where they meet, then on
// together by 0.2 times the miter.
Vector3 Inset(const ContourPoint& point, float distance) {
    const Vector3 normal = Outward(point);
    const bool convex = glm::dot(point.miter, normal) < 0;
    if (!convex || distance <= point.radius) return point.position - normal * distance;
    return point.position - normal * point.radius + point.miter * (distance - point.radius);
}

// Triangulates the first ring once for both ends, so the first and last rings must have the same
// outline in x and y. The first one faces -z, hence its swapped indices.
void CapEnds(Surface& surface, int ringSize) {
    std::vector<Vector2> rim;
    for (int i = 0; i < ringSize; ++i) rim.emplace_back(surface.vertices[i].position);
    const std::vector<int> cap = TriangulatePolygon(rim);
    const int back = static_cast<int>(surface.vertices.size()) - ringSize;
    for (size_t i = 0; i < cap.size(); i += 3) {
        surface.triangles.insert(surface.triangles.end(),
                                 {cap[i], cap[i + 2], cap[i + 1], back + cap[i], back + cap[i + 1], back + cap[i + 2]});
    }
}

/// Lays the rings of a tube one after another, carrying their frame along so that they do not twist.
class Sweep {
public:
    Sweep(Surface& surface, int sides) : surface(surface), sides(sides) {}

    /// `lean` tips the normals towards the tangent, in radians.
    void Ring(Vector3 centre, Vector3 tangent, float radius, float lean, float u) {
        // An `across` nearly parallel to the tangent would leave almost nothing after the
        // projection below, so its components are rotated first: (0, 0, 1) becomes (1, 0, 0). Each
        // call starts from what the last one left, so rings must be laid in path order.
        if (std::abs(glm::dot(across, tangent)) > 0.99f) across = {across.z, across.x, across.y};
        across = Unit(across - tangent * glm::dot(across, tangent));
        const Vector3 up = glm::cross(tangent, across);
        // The last vertex repeats the first with v = 1, so that the texture does not run backwards
        // over the closing strip. Tube therefore joins sides + 1 vertices without wrapping.
        for (int i = 0; i <= sides; ++i) {
            const float v = static_cast<float>(i) / sides;
            const Vector3 spoke = across * std::cos(2 * Pi * v) + up * std::sin(2 * Pi * v);
            const Vector3 normal = spoke * std::cos(lean) + tangent * std::sin(lean);
            surface.vertices.push_back({centre + spoke * radius, normal, tangent, {u, v}});
        }
    }

    /// `way` is -1 at the start of the tube and 1 at its end.
    void Cap(const ContourPoint& end, float radius, TubeCaps caps, int way) {
        if (caps == TubeCaps::None) return;
        const int steps = caps == TubeCaps::Round ? std::max(2, sides / 4) : 2;
        for (int i = 0; i < steps; ++i) {
            // The start cap runs from tip to rim and the end cap from rim to tip, to follow the
            // order of the rings. With 16 sides, a round start cap leans by -90, -67.5, -45 and
            // -22.5 degrees; the rim at 0 is the path's own ring.
            const int step = way > 0 ? i + 1 : steps - i;
            const float lean = way * Pi / 2 * step / steps;
            const float u = way > 0 ? 1 : 0;
            if (caps == TubeCaps::Flat) {
                Ring(end.position, end.tangent, step == 1 ? radius : 0, way * Pi / 2, u);
            } else {
                Ring(end.position + end.tangent * radius * std::sin(lean), end.tangent, radius * std::cos(lean), lean,
                     u);
            }
        }
    }

private:
    Surface& surface;
    int sides;
    Vector3 across{0, 0, 1};
};

/// Spreads each change of thickness over the distance between the middles of the corners.
void SmoothThickness(std::vector<ContourPoint>& points, const std::vector<float>& distances) {
    std::vector<Vector2> keys;  // distance, thickness
    for (size_t first = 0, last = 0; first < points.size(); first = ++last) {
        // The points of one rounded corner share a miter and yield a single key at their middle; a
        // point with a zero miter gets a key of its own.
        while (last + 1 < points.size() && points[last + 1].miter == points[first].miter &&
               points[first].miter != Vector3(0)) {
            ++last;
        }
        keys.emplace_back((distances[first] + distances[last]) / 2, points[first].thickness);
    }
    size_t next = 1;
    for (size_t i = 0; i < points.size(); ++i) {
        while (next + 1 < keys.size() && keys[next].x < distances[i]) ++next;
        // Between a key at distance 2 with thickness 1 and one at 6 with thickness 3, a point at 3
        // has a share of 0.25 and a thickness of 1.5. Clamping holds the end values outside the
        // keys.
        const float share = (distances[i] - keys[next - 1].x) / std::max(keys[next].x - keys[next - 1].x, 1e-6f);
        points[i].thickness = glm::mix(keys[next - 1].y, keys[next].y, std::clamp(share, 0.f, 1.f));
    }
}

}  // namespace

void Surface::Transform(const Matrix4& matrix) {
    const glm::mat3 linear(matrix);
    // Under uneven scaling only the inverse transpose keeps normals perpendicular to the surface.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = Vector3(matrix * Vector4(vertex.position, 1));
        vertex.normal = Unit(forNormals * vertex.normal);
        vertex.grain = Unit(linear * vertex.grain);
    }
    if (glm::determinant(linear) >= 0) return;
    for (size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 1]);
}

void Surface::MapFromFront() {
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high = -low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, Vector2(vertex.position));
        high = glm::max(high, Vector2(vertex.position));
    }
    for (Vertex& vertex : vertices) vertex.uv = (Vector2(vertex.position) - low) / glm::max(high - low, 1e-6f);
}

// The poles lie on z, so that the rim seen from the front gets the most points. The bands between the poles only
// carry the normals, which shade as smoothly across a wide band as a narrow one, so a band spans twice the angle of
// a side.
Surface Solids::Ellipsoid(Vector3 radii, float detail) {
    const int sides = CircleSides(std::max(radii.x, radii.y), detail);
    const bool flattened = radii.z < 0.5f * std::min(radii.x, radii.y);
    // Both choices are even, so one ring falls on the equator, where the solid is widest. With 32
    // sides there are 8 bands of 22.5 degrees.
    const int bands = flattened ? 4 : 2 * std::max(2, (sides + 4) / 8);
    Surface surface;
    for (int band = 0; band <= bands; ++band) {
        const float latitude = Pi * band / bands;
        const float width = band == bands ? 0 : std::sin(latitude);
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * Pi * i / sides;
            const Vector3 point(width * std::cos(angle), width * std::sin(angle), -std::cos(latitude));
            surface.vertices.push_back({point * radii, Unit(point / radii)});
        }
    }
    JoinRings(surface, sides);
    return surface;
}

Surface Solids::Lathe(std::vector<Corner> profile, bool ring, int sides, float detail) {
    if (profile.size() < 2) throw ArgumentError("too few points");
    if (!ring) {
        profile.insert(profile.begin(), {{0, profile.front().position.y, 0}});
        profile.push_back({{0, profile.back().position.y, 0}});
    }
    if (SignedArea(profile) < 0) std::ranges::reverse(profile);
    std::vector<ContourPoint> points = RoundCorners(profile, ring, detail);
    if (ring) {
        // JoinRings does not link the last ring to the first, so a closed profile repeats its
        // first point.
        points.push_back(points.front());
    } else {
        // The extra points on the axis have tangents whose outward normals point straight down and
        // straight up, so each pole shades as one point.
        points.insert(points.begin(), {points.front().position, {1, 0, 0}});
        points.push_back({points.back().position, {-1, 0, 0}});
    }

    Surface surface;
    for (const ContourPoint& point : points) {
        const Vector3 normal = Outward(point);
        for (int i = 0; i < sides; ++i) {
            const Vector3 spoke(std::sin(2 * Pi * i / sides), 0, std::cos(2 * Pi * i / sides));
            const Vector3 up(0, 1, 0);
            surface.vertices.push_back(
                {spoke * point.position.x + up * point.position.y, spoke * normal.x + up * normal.y});
        }
    }
    JoinRings(surface, sides);
    return surface;
}

Surface Solids::Extrusion(std::vector<Corner> outline, float depth, float bevel, float detail) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const std::vector<ContourPoint> points = RoundCorners(outline, true, detail);
    bevel = std::min(bevel, depth / 2);
    // A narrow bevel shades as round with one step, its normals turning across it.
    const int steps = bevel > 0 ? std::max(1, CircleSides(bevel, detail) / 6) : 1;

    Surface surface;
    // Step 0 is the rim of the flat face and the last step the side wall. At depth 2, bevel 0.2
    // and 2 steps, step 1 is inset by 0.059 and lies at z = 0.941 on the front.
    const auto addRing = [&](float side, int step) {
        const float outward = step == 0 ? 0 : std::sin(Pi / 2 * step / steps);
        const float forward = step == steps ? 0 : side * std::cos(Pi / 2 * step / steps);
        const Vector3 lift(0, 0, side * (depth / 2 - bevel) + forward * bevel);
        for (const ContourPoint& point : points) {
            surface.vertices.push_back({Inset(point, bevel * (1 - outward)) + lift,
                                        Outward(point) * outward + Vector3(0, 0, forward), point.tangent});
        }
    };
    // The rings rise in z from the back face to the front one, as JoinRings expects, which leaves
    // the two face rims first and last for CapEnds.
    for (int step = 0; step <= steps; ++step) addRing(-1, step);
    for (int step = steps; step >= 0; --step) addRing(1, step);
    JoinRings(surface, static_cast<int>(points.size()));
    CapEnds(surface, static_cast<int>(points.size()));
    return surface;
}

Surface Solids::Tube(std::span<const Corner> path, float radius, bool closed, TubeCaps caps, float detail) {
    std::vector<ContourPoint> points = RoundCorners(path, closed, detail);
    if (closed) {
        // A repeated point, not a reused ring, lets u reach 1 where the loop closes.
        points.push_back(points.front());
        caps = TubeCaps::None;
    }
    std::vector<float> distances{0};
    for (size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(points[i - 1].position, points[i].position));
    }
    SmoothThickness(points, distances);

    Surface surface;
    const int sides = CircleSides(radius, detail / 2);
    Sweep sweep(surface, sides);
    sweep.Cap(points.front(), radius * points.front().thickness, caps, -1);
    for (size_t i = 0; i < points.size(); ++i) {
        sweep.Ring(points[i].position, points[i].tangent, radius * points[i].thickness, 0,
                   distances[i] / distances.back());
    }
    sweep.Cap(points.back(), radius * points.back().thickness, caps, 1);
    JoinRings(surface, sides + 1, false);
    return surface;
}

Surface Solids::Quad(Vector2 size) {
    Surface surface;
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        surface.vertices.push_back({Vector3(corner * size / 2.f, 0), {0, 0, -1}});
    }
    surface.triangles = {0, 1, 2, 0, 2, 3};
    return surface;
}

}  // namespace Engine
