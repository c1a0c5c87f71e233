/*
 * Turns a tree of recipes into one mesh. AddRecipe walks the tree and hands each level a Context
 * by value, so that settings pass down to children and never across to siblings. Each shape is
 * built once, then AddSurface appends a copy for every placement.
 */
#include "engine/render/model/recipe.h"

#include "engine/render/model/shapes.h"
#include "engine/render/numbers.h"

namespace Engine {
namespace {

// Bounds both the chain of colour names and the depth of recipes, so that a loop in either ends in
// an error.
constexpr int DeepestNesting = 32;

/// What a solid takes from the groups and models around it.
struct Context {
    Matrix4 matrix{1};
    NamedColors colors;
    std::string color = "#FFFFFF";
    Vector3 finish{1};
    int slot = 0;
    float detail = 1;
    int nesting = 0;
};

/// One number turns about z.
Vector3 Angles(const DataValue& turn) {
    if (turn.IsNull()) return Vector3(0);
    return turn.IsNumber() ? Axis::forward * turn.AsFloat() : Decode<Vector3>(turn);
}

// Splits at the last operator, so "red*0.8+0.3" darkens first and then pales. A name defined
// through itself, such as red as "red*0.8", does not fall back to the palette: it recurses until
// the limit throws.
Color Resolve(const std::string& text, const NamedColors& names, int nesting = 0) {
    if (nesting > DeepestNesting) throw FormatError("the colour \"" + text + "\" is defined by itself");
    if (const std::size_t sign = text.find_last_of("*+"); sign != std::string::npos) {
        const Color base = Resolve(text.substr(0, sign), names, nesting + 1);
        const std::vector<float> amount = NumbersIn(std::string_view(text).substr(sign + 1));
        if (amount.size() != 1) throw FormatError("expected a number at the end of \"" + text + "\"");
        return (text[sign] == '*' ? base * amount[0] : Lerp(base, Color::White(), amount[0])).WithAlpha(base.a);
    }
    if (text.starts_with('#')) return Decode<Color>(text);
    if (const std::string* named = names.Find(text)) return Resolve(*named, names, nesting + 1);
    const auto palette = Assets().Load<Palette>("Engine/Palette");
    if (!palette || !palette->colors.Contains(text)) throw FormatError("unknown colour \"" + text + "\"");
    // From here on only the palette's own names count, so a model cannot change what a palette
    // entry is made of.
    return Resolve(palette->colors.At(text), palette->colors, nesting + 1);
}

Context Inside(const Recipe& recipe, Context context) {
    if (++context.nesting > DeepestNesting) throw FormatError("the model includes itself");
    for (const auto& [name, value] : recipe.colors) {
        if (!context.colors.Contains(name)) context.colors.Set(name, value);  // The includer's colours win.
    }
    context.color = recipe.color.value_or(context.color);
    context.finish = {recipe.ink.value_or(context.finish.x), recipe.shine.value_or(context.finish.y),
                      recipe.shade.value_or(context.finish.z)};
    context.slot = recipe.slot.value_or(context.slot);
    const Vector3 scale = glm::abs(recipe.scale);
    // A solid scaled up needs more sides to look as round: a scale of (2, 1, 1) doubles the
    // detail.
    context.detail *= recipe.detail * std::max({scale.x, scale.y, scale.z});
    return context;
}

// The pose comes first, then the repeat, then the mirrors, which flip across the parent's origin.
// Each mirror letter doubles the list: a count of 3 with "xy" gives 12 placements, and a count of
// 0 gives none.
std::vector<Matrix4> Placements(const Recipe& recipe) {
    const Matrix4 pose = Trs(recipe.at, FromEuler(Angles(recipe.turn)), recipe.scale);
    std::vector<Matrix4> placements;
    for (float i = 0; i < static_cast<float>(recipe.repeat.count); ++i) {
        const Quaternion turn = FromEuler(Angles(recipe.repeat.turn) * i);
        placements.push_back(Trs(turn * (recipe.repeat.step * i), turn, Vector3(1)) * pose);
    }
    for (const char axis : recipe.mirror) {
        Matrix4 flip(1);
        flip[axis - 'x'][axis - 'x'] = -1;
        // Loops over a copy, because adding to the list may move its elements.
        for (const Matrix4& placement : std::vector(placements)) placements.push_back(flip * placement);
    }
    return placements;
}

void AddSurface(MeshData& mesh, Surface surface, const Context& context) {
    surface.Transform(context.matrix);
    const Color color = Resolve(context.color, context.colors);
    // Slots skipped over become empty sub-meshes: slot 2 in a new mesh makes three.
    if (context.slot >= std::ssize(mesh.subMeshes)) mesh.subMeshes.resize(context.slot + 1);
    // Taken before the vertices are added, since the surface counts its indices from 0: after 100
    // vertices, index 2 becomes 102.
    const int start = static_cast<int>(mesh.vertices.size());
    for (const int index : surface.triangles) mesh.subMeshes[context.slot].push_back(start + index);
    for (const Surface::Vertex& vertex : surface.vertices) {
        mesh.vertices.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
        mesh.uvs.push_back(vertex.uv);
        mesh.colors.push_back(color);
        mesh.grains.push_back(vertex.grain);
        mesh.finishes.push_back(context.finish);
    }
}

void AddRecipe(MeshData& mesh, const Recipe& recipe, const Context& outer) {
    Context context = Inside(recipe, outer);
    const Surface surface = recipe.shape.empty() ? Surface() : BuildShape(recipe, context.detail);
    for (const Matrix4& placement : Placements(recipe)) {
        context.matrix = outer.matrix * placement;
        if (!recipe.shape.empty()) AddSurface(mesh, surface, context);
        // Walks the other model's recipe rather than its finished mesh, so that the colours,
        // finish and detail set here reach into it.
        if (recipe.model && recipe.model->GetRecipe()) AddRecipe(mesh, *recipe.model->GetRecipe(), context);
        for (const Recipe& solid : recipe.solids) AddRecipe(mesh, solid, context);
    }
}

}  // namespace

void Recipe::ReadData(const DataValue& data, Reader& reader) {
    DataValue::Map others;
    for (const auto& [name, value] : data.AsMap()) {
        if (IsShapeName(name)) {
            shape = name;
            dimensions = value;
        } else {
            others.Set(name, value);
        }
    }
    // One shape name may be missing from the other keys. With "box", "sphere" and "at", 3 keys
    // exceed 1 + 1, and it throws.
    if (data.AsMap().Keys().size() > others.Keys().size() + 1) throw FormatError("a solid has one shape only");
    reader.ReadFields(FieldsOf(*this), others);
    // Placements turns these letters straight into matrix columns, and AddSurface uses the slot as
    // an index, so both are checked here.
    if (mirror.find_first_not_of("xyz") != std::string::npos) throw FormatError("\"mirror\" takes x, y and z");
    if (slot && *slot < 0) throw FormatError("\"slot\" cannot be negative");
}

MeshData BuildModel(const Recipe& recipe, float detail) {
    MeshData mesh;
    AddRecipe(mesh, recipe, {.detail = detail});
    OrderByFacing(mesh);
    return mesh;
}

}  // namespace Engine
