#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/buffers.h"
#include "engine/render/mesh.h"

namespace Engine {

class Program;

/// The parameters that the painter sets for each draw itself.
bool IsBuiltIn(PropertyId id);

/// Which draws in a state may go before their neighbours with nothing changed that a player sees: solids that write
/// their depth keep what they hide whatever comes first, and a pixel takes one shadow, of the one colour that shadows
/// have, whichever comes first. Others, and all that is see-through, keep their order.
enum class Reordering { None, Solids, Shadows };

Reordering ReorderingOf(const RenderState& state);

/// A mesh as it was placed: by its identity, which no other mesh takes, the version of its arrays, and its matrix.
struct Placement {
    auto operator<=>(const Placement&) const = default;

    std::uint64_t mesh = 0;
    std::uint64_t version = 0;
    std::array<float, 16> matrix{};
};

Placement PlacementOf(const DrawList::Item& item);

/// What one draw takes from one of its meshes.
struct Part {
    bool operator==(const Part&) const = default;

    Placement placement;
    int firstIndex = 0;
    int indexCount = 0;
};

Part PartOf(const DrawList::Item& item);

/// The draws of a list's items, where meshes that look alike are drawn as one: their corners placed in the world, in
/// one buffer. A view is held to about 120 draws, and has a hundred and more toon parts in three passes each.
///
/// Items join when their shader `batches`, and their program, render state and every parameter that it reads are
/// equal, so that a property block still reaches only its own renderer. Solid passes that write depth join across
/// their neighbours in the drawing order, whose depth keeps what they hide; so do the shadows, which each pixel takes
/// once, in one colour; everything else joins only its neighbour. Of those that join across, what rests where it was
/// in the last frame drawn is one draw from buffers kept while it rests, and what moves another, placed again.
class JoinedDraws {
public:
    struct Draw {
        const DrawList::Item* item = nullptr;        ///< The first of those joined, or the one item drawn alone.
        std::vector<const DrawList::Item*> members;  ///< Those joined, the first included; empty for one alone.
        const MeshBuffers* buffers = nullptr;        ///< Where those joined lie.
        bool rests = false;                          ///< All that it joins lay so in the last frame drawn.
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Needs a GL context.
    JoinedDraws(const DrawList& list, bool joins);

    const std::vector<Draw>& Draws() const { return draws; }

private:
    bool CanJoin(const DrawList::Item& item, const Program*& program) const;
    void Group(bool joins);
    void SplitResting();
    void PlaceResting();

    const DrawList& list;
    std::vector<Draw> draws;
};

}  // namespace Engine
