#pragma once

#include "engine/render/mesh.h"
#include "engine/render/model/solids.h"

namespace Engine {

/// Colours by name. A value is "#RRGGBB" or another name, and may end in "*0.8" (darker) or "+0.3" (paler).
using NamedColors = OrderedMap<std::string, std::string>;

/// The colour names that every model may use, in "Engine/Palette".
class Palette : public Asset {
public:
    NamedColors colors;

    AUTHORED_FIELDS(Palette, Asset, colors);
};

/// Copies of a solid, each moved and then turned a step further about its parent's origin.
struct Repeat {
    int count = 1;
    Vector3 step{0};
    DataValue turn;

    AUTHORED_RECORD(Repeat, count, step, turn);
};

/// One solid of a model, or a group of them, or another model. A whole model is one too.
struct Recipe {
    void ReadData(const DataValue& data, Reader& reader);

    std::string shape;     ///< Empty for a group.
    DataValue dimensions;  ///< What stands after the shape's name.
    std::vector<Recipe> solids;
    std::shared_ptr<Mesh> model;

    std::optional<float> round;
    std::optional<float> bevel;
    float depth = 0.3f;
    float radius = 0.2f;
    std::optional<Vector2> arc;
    int sides = 0;
    bool closed = false;
    std::string caps = "round";
    std::string axis = "y";

    Vector3 at{0};
    DataValue turn;
    Vector3 scale{1};
    std::string mirror;
    Repeat repeat;

    NamedColors colors;
    std::optional<std::string> color;
    std::optional<float> ink;
    std::optional<float> shine;
    std::optional<float> shade;
    std::optional<int> slot;
    float detail = 1;

    AUTHORED_RECORD(Recipe, solids, model, round, bevel, depth, radius, arc, sides, closed, caps, axis, at, turn, scale,
                    mirror, repeat, colors, color, ink, shine, shade, slot, detail);
};

/// Merges all the solids into one mesh, `detail` times as finely as the recipe asks. Throws for a mistake that reading
/// could not see, such as an unknown colour.
MeshData BuildModel(const Recipe& recipe, float detail = 1);

}  // namespace Engine
