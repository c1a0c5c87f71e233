/*
 * Decides which draws of a frame can come from a picture kept from earlier ones. `RecordOf`
 * reduces a draw to what decides its pixels; `Choose` compares the records and the view with the
 * last frame's, gives each draw a role and notes whether the picture is out of date. The drawing
 * is left to the caller, which must redraw the target in the same frame when `IsStale`, because
 * `Choose` already remembers the new choice as the picture's content.
 */
#include "engine/render/gl/kept_draws.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/program.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

struct KeptDraws::Record {
    bool operator==(const Record&) const = default;
    /// Whether two draws give each pixel that they cover the same colour.
    bool LooksLike(const Record& other) const {
        // The parts are left out on purpose: shadows of different meshes still look alike.
        return program == other.program && state == other.state && clip == other.clip && values == other.values;
    }

    const Program* program = nullptr;
    RenderState state;
    std::optional<Rect> clip;
    std::vector<PropertyValue> values;
    std::vector<Part> parts;
};

namespace {

/// None for a draw whose pixels may change with nothing that it is given changed: batched triangles, which lie in the
/// list's own arrays, what bends its corners, and what reads the time or a picture, which may be rasterised again.
std::optional<KeptDraws::Record> RecordOf(const JoinedDraws::Draw& draw) {
    const DrawList::Item& item = *draw.item;
    if (!item.mesh || !item.style.material) return {};
    Shader* shader = item.style.material->GetShader().get();
    if (!shader || shader->MovesVertices()) return {};
    const Program* program = nullptr;
    // `program` stays null if this fails, and the draw then never rests.
    Guarded(item.style.material, [&] { program = shader->GetProgram(item.pass, item.style.material->Keywords()); });
    if (!program) return {};
    KeptDraws::Record record{program, item.state, item.style.clip};
    static constexpr PropertyId timeId{"uTime"};
    for (const Program::Uniform& uniform : program->Uniforms()) {
        if (uniform.id == timeId || uniform.type == GL_SAMPLER_2D) return {};
        if (IsBuiltIn(uniform.id)) continue;
        const PropertyValue* found = item.Find(uniform.id);
        // A value that is not found still takes its place, so that the values of two records of
        // one program line up uniform by uniform.
        record.values.push_back(found ? *found : PropertyValue{});
    }
    if (draw.members.empty()) record.parts.push_back(PartOf(item));
    for (const DrawList::Item* member : draw.members) record.parts.push_back(PartOf(*member));
    return record;
}

}  // namespace

// Defined here, as the destructor is, because the header only declares Record and RenderTexture,
// and the members need them complete.
KeptDraws::KeptDraws() = default;

KeptDraws::~KeptDraws() = default;

std::vector<KeptDraws::Role> KeptDraws::Choose(const DrawList& list, const std::vector<JoinedDraws::Draw>& draws,
                                               Color background) {
    const View now{list.View(), list.Projection(), list.PixelSize(), background};
    std::vector<std::optional<Record>> records;
    // `leftShadows` points into this vector, so it must not reallocate while draws are added.
    records.reserve(draws.size());
    std::vector<std::pair<Record, bool>> chosen;
    std::vector<Role> roles(draws.size(), Role::Drawn);
    // Of the draws before, what is left out, and what keeps a later one from going first.
    bool leftOut = false, leftSolid = false, leftOther = false, covered = false, isTangled = false;
    std::vector<const std::optional<Record>*> leftShadows;
    // With solids A, B and C of which only B moves, C may still go into the picture, as depth
    // sorts it out against B. A resting shadow after them may not, since B is drawn later and
    // could not receive it.
    const auto goesFirst = [&](Reordering reordering, const Record& record) {
        const auto looksAlike = [&](const auto* shadow) { return *shadow && (*shadow)->LooksLike(record); };
        if (!leftOut) return true;
        if (reordering == Reordering::Solids) return !leftOther;
        return reordering == Reordering::Shadows && !leftSolid && !leftOther &&
               std::ranges::all_of(leftShadows, looksAlike);
    };
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const std::optional<Record>& record = records.emplace_back(RecordOf(draws[i]));
        const Reordering reordering = ReorderingOf(draws[i].item->state);
        // An unchanged draw is only recorded in its first frame, goes into the picture in the
        // second, and is merely copied from the third on.
        const bool rests = record && now == previousView && std::ranges::find(previous, *record) != previous.end();
        if (rests && goesFirst(reordering, *record)) {
            const bool covers = reordering == Reordering::Solids && !leftShadows.empty();
            roles[i] = covers ? Role::Covers : Role::Kept;
            covered = covered || covers;
            chosen.emplace_back(*record, covers);
            continue;
        }
        if (reordering == Reordering::Shadows) {
            isTangled = isTangled || leftSolid || covered;
            // A shadow without a record is added too: it looks like no other, and so holds back
            // every later shadow.
            leftShadows.push_back(&record);
        }
        leftOut = true;
        leftSolid = leftSolid || reordering == Reordering::Solids;
        leftOther = leftOther || reordering == Reordering::None;
    }
    // For example, a moving solid, then a moving shadow, then a resting solid: the last would mark
    // its pixels, and the marks could hide the shadow where it falls on the moving solid.
    if (covered && isTangled) {
        std::ranges::fill(roles, Role::Drawn);
        chosen.clear();
    }
    // When nothing is chosen, `kept` and the target stay untouched, and serve again without
    // redrawing if the same draws come to rest under the same view.
    isStale = !chosen.empty() && (chosen != kept || now != keptView);
    if (isStale) {
        kept = std::move(chosen);
        keptView = now;
        if (!target || Vector2Int(target->Size()) != now.pixelSize) {
            target = std::make_unique<RenderTexture>(now.pixelSize.x, now.pixelSize.y);
        }
    }
    previous.clear();
    for (std::optional<Record>& record : records) {
        if (record) previous.push_back(std::move(*record));
    }
    previousView = now;
    return roles;
}

}  // namespace Engine
