/*
 * Builds the surface of a single solid from its shape name and dimensions. BuildShape looks the
 * name up in a table of functions, each of which reads its numbers, fills in defaults from the
 * recipe and hands corners or sizes to Solids. Most go through a shared step: Slab for flat
 * outlines, Turned for profiles spun about an axis, Swept for tubes along a path.
 */
#include "engine/render/model/shapes.h"

namespace Engine {
namespace {

// Larger than a side is expected to be, so that RoundCorners cuts it down to the room there is.
constexpr float FullyRound = 1e6f;

// A bare number counts as a list of one, and both limits are included.
std::vector<float> Numbers(const DataValue& data, std::size_t least, std::size_t most) {
    const auto numbers = data.IsNumber() ? std::vector{data.AsFloat()} : Decode<std::vector<float>>(data);
    if (numbers.size() < least || numbers.size() > most) {
        throw FormatError(fmt::format("expected {} to {} numbers, not {}", least, most, data.Dump()));
    }
    return numbers;
}

Vector3 OnCircle(float degrees, float radius) {
    return Vector3(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0) * radius;
}

/// Points `[x, y]` or `[x, y, round]`.
std::vector<Corner> Outline(const Recipe& recipe) {
    std::vector<Corner> corners;
    for (const DataValue& point : recipe.dimensions.AsList()) {
        const auto n = Numbers(point, 2, 3);
        // A third number rounds this corner alone, in place of the recipe's "round".
        corners.push_back({{n[0], n[1], 0}, n.size() > 2 ? n[2] : recipe.round.value_or(0)});
    }
    return corners;
}

Surface Slab(const Recipe& recipe, std::vector<Corner> outline, float detail) {
    return Solids::Extrusion(std::move(outline), recipe.depth, recipe.bevel.value_or(0), detail);
}

// Spins a profile about y, with x as the distance from the axis, then lays it along the axis asked
// for.
Surface Turned(const Recipe& recipe, std::vector<Corner> profile, float detail, bool isStraight) {
    float widest = 0;
    for (const Corner& corner : profile) widest = std::max(widest, corner.position.x);
    // Seen from the side, its rim is the profile, and fewer sides do.
    const int sides = recipe.sides > 2 ? recipe.sides : CircleSides(widest, recipe.axis == "z" ? detail : detail / 2);
    Surface surface = Solids::Lathe(std::move(profile), recipe.closed, sides, detail);
    // Set while the shape still stands along y, before the turn below.
    if (isStraight && recipe.axis != "z") {
        for (Surface::Vertex& vertex : surface.vertices) vertex.grain = Axis::up;
    }
    if (recipe.axis == "y") return surface;
    if (recipe.axis != "x" && recipe.axis != "z") throw FormatError("\"axis\" is x, y or z");
    // These quarter turns take the top of the profile to +x, or to -z, which faces a camera that
    // looks along +z.
    surface.Transform(glm::mat4_cast(FromEuler(recipe.axis == "x" ? Vector3(0, 0, -90) : Vector3(-90, 0, 0))));
    return surface;
}

Surface Swept(const Recipe& recipe, const std::vector<Corner>& path, float radius, bool closed, float detail) {
    static const std::map<std::string, TubeCaps> kinds{
        {"round", TubeCaps::Round}, {"flat", TubeCaps::Flat}, {"none", TubeCaps::None}};
    if (!kinds.contains(recipe.caps)) throw FormatError("\"caps\" is round, flat or none");
    return Solids::Tube(path, radius, closed, kinds.at(recipe.caps), detail);
}

Surface Box(const Recipe& recipe, float detail) {
    const auto n = Numbers(recipe.dimensions, 1, 3);
    // One number makes a cube; two leave the thickness to "depth".
    const Vector3 size = n.size() == 1 ? Vector3(n[0]) : Vector3(n[0], n[1], n.size() > 2 ? n[2] : recipe.depth);
    const float round = std::min({recipe.round.value_or(0), size.x / 2, size.y / 2});
    const float x = size.x / 2;
    const float y = size.y / 2;
    // A box given by two numbers is a plate with plain edges unless it asks for a bevel. Otherwise
    // the bevel follows "round", so that all edges soften alike.
    const float bevel = std::min({recipe.bevel.value_or(n.size() == 2 ? 0 : round), x, y});
    return Solids::Extrusion({{{-x, -y, 0}, round}, {{x, -y, 0}, round}, {{x, y, 0}, round}, {{-x, y, 0}, round}},
                             size.z, bevel, detail);
}

Surface Sphere(const Recipe& recipe, float detail) {
    const auto n = Numbers(recipe.dimensions, 1, 3);
    const float y = n.size() > 1 ? n[1] : n[0];
    // Without a third number, the depth is the smaller of the other two: [0.5, 0.3] is 0.3 deep.
    return Solids::Ellipsoid({n[0], y, n.size() > 2 ? n[2] : std::min(n[0], y)}, detail);
}

// A square whose corners are rounded by half its side is a circle. It is built at the larger
// radius and then squashed: [2, 1] is built at 2 and scaled by 0.5 in y.
Surface Disc(const Recipe& recipe, float detail) {
    const auto n = Numbers(recipe.dimensions, 1, 2);
    const float r = std::max(n.front(), n.back());
    const std::vector<Corner> square{{{-r, -r, 0}, r}, {{r, -r, 0}, r}, {{r, r, 0}, r}, {{-r, r, 0}, r}};
    Surface surface = Slab(recipe, square, detail);
    surface.Transform(Trs({}, {}, {n.front() / r, n.back() / r, 1}));
    return surface;
}

Surface Dome(const Recipe& recipe, float detail) {
    const auto n = Numbers(recipe.dimensions, 1, 2);
    const float r = n.front();
    Surface surface = Turned(recipe, {{{r, 0, 0}}, {{r, r, 0}, FullyRound}}, detail, false);
    Vector3 squash(1);
    // Turned has thrown by now for an axis other than x, y or z, so the letter gives a valid
    // index. The squash follows the turn, and so uses the final axis: [0.5, 0.2] scales by 0.4
    // along it.
    squash[recipe.axis[0] - 'x'] = n.back() / r;
    surface.Transform(Trs({}, {}, squash));
    return surface;
}

Surface Frustum(const Recipe& recipe, float bottom, float top, float height, float round, float detail) {
    return Turned(recipe, {{{bottom, -height / 2, 0}, round}, {{top, height / 2, 0}, round}}, detail, true);
}

Surface Cylinder(const Recipe& recipe, float detail) {
    const auto n = Numbers(recipe.dimensions, 2, 3);
    // The third number is the radius at the top; without it the sides are parallel.
    return Frustum(recipe, n[0], n.size() > 2 ? n[2] : n[0], n[1], recipe.round.value_or(0), detail);
}

Surface Cone(const Recipe& recipe, float detail) {
    const auto n = Numbers(recipe.dimensions, 2, 2);
    return Frustum(recipe, n[0], 0, n[1], recipe.round.value_or(0), detail);
}

// The height includes the round ends, as the corners are rounded inward from it. The recipe's
// "round" is not used.
Surface Capsule(const Recipe& recipe, float detail) {
    const auto n = Numbers(recipe.dimensions, 2, 2);
    return Frustum(recipe, n[0], n[0], n[1], FullyRound, detail);
}

Surface Lathe(const Recipe& recipe, float detail) {
    return Turned(recipe, Outline(recipe), detail, false);
}

Surface Extrude(const Recipe& recipe, float detail) {
    return Slab(recipe, Outline(recipe), detail);
}

Surface Star(const Recipe& recipe, float detail) {
    const auto n = Numbers(recipe.dimensions, 3, 3);
    std::vector<Corner> corners;
    for (int i = 0; i < 2 * static_cast<int>(n[0]); ++i) {
        // Starts at the top and alternates between the second number, for the tips, and the third,
        // for the notches. Five points give 10 corners, 36 degrees apart.
        corners.push_back({OnCircle(90 + 180 * static_cast<float>(i) / n[0], n[1 + i % 2]), recipe.round.value_or(0)});
    }
    return Slab(recipe, corners, detail);
}

Surface Torus(const Recipe& recipe, float detail) {
    const auto n = Numbers(recipe.dimensions, 2, 2);
    const Vector2 arc = recipe.arc.value_or(Vector2(0, 360));
    // The path is a polygon around the circle, with its corners rounded away.
    const float corners = std::max(1.f, std::ceil(std::abs(arc.y - arc.x) / 90));
    const float step = (arc.y - arc.x) / corners;
    std::vector<Corner> path;
    if (recipe.arc) path.push_back({OnCircle(arc.x, n[0])});
    for (float i = 0.5f; i < corners; ++i) {
        // Set outside the circle so that the sides touch it halfway between corners. A full ring
        // has 4 corners at 1.414 times the radius.
        path.push_back({OnCircle(arc.x + step * i, n[0] / std::cos(glm::radians(step / 2))), FullyRound});
    }
    if (recipe.arc) path.push_back({OnCircle(arc.y, n[0])});
    // A given arc leaves the path open, even one of 360 degrees.
    return Swept(recipe, path, n[1], !recipe.arc, detail);
}

Surface Tube(const Recipe& recipe, float detail) {
    std::vector<Corner> path;
    for (const DataValue& point : recipe.dimensions.AsList()) {
        const auto n = Numbers(point, 2, 4);
        // A point is [x, y], [x, y, z] or [x, y, z, thickness]. Corners are as round as their
        // sides allow unless "round" says otherwise.
        path.push_back(
            {{n[0], n[1], n.size() > 2 ? n[2] : 0}, recipe.round.value_or(FullyRound), n.size() > 3 ? n[3] : 1});
    }
    return Swept(recipe, path, recipe.radius, recipe.closed, detail);
}

Surface Quad(const Recipe& recipe, float /*detail*/) {
    return Solids::Quad(Decode<Vector2>(recipe.dimensions));
}

// Reading and building share this table, so a shape added here is known to both. ReadData tests
// for shape names first, so a name must not match a field of Recipe.
const std::map<std::string, Surface (*)(const Recipe&, float)>& Shapes() {
    static const std::map<std::string, Surface (*)(const Recipe&, float)> shapes{
        {"box", Box},     {"sphere", Sphere},   {"disc", Disc},   {"dome", Dome},       {"cylinder", Cylinder},
        {"cone", Cone},   {"capsule", Capsule}, {"lathe", Lathe}, {"extrude", Extrude}, {"star", Star},
        {"torus", Torus}, {"tube", Tube},       {"quad", Quad}};
    return shapes;
}

}  // namespace

bool IsShapeName(const std::string& name) {
    return Shapes().contains(name);
}

Surface BuildShape(const Recipe& recipe, float detail) {
    try {
        Surface surface = Shapes().at(recipe.shape)(recipe, detail);
        if (recipe.shape != "tube" && recipe.shape != "torus") surface.MapFromFront();
        return surface;
    } catch (const Error& error) {
        // Puts the shape and its dimensions before the message, so that a complaint about a count
        // of numbers tells which solid it means.
        throw FormatError(fmt::format("{} {}: {}", recipe.shape, recipe.dimensions.Dump(), error.what()));
    }
}

}  // namespace Engine
