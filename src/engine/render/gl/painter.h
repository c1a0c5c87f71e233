#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/render/gl/mesh_joining.h"
#include "engine/render/gl/program.h"

namespace Engine {

class KeptDraws;
class MeshBuffers;

/// Turns a draw list into GL calls on the bound target.
class Painter {
public:
    /// `joins`: meshes that look alike are drawn in one call.
    Painter(const DrawList& list, DrawStats& stats, bool joins = true) : list(list), stats(stats), joins(joins) {}

    /// Always forgets where shadows have fallen.
    static void Clear(std::optional<Color> color, bool depth);

    /// An item that fails is reported and left out.
    void Paint();
    /// Paints the list onto `target`, cleared to `background`, over the picture that `kept` holds of the draws that
    /// rest, which it draws again first where they have changed.
    void Paint(KeptDraws& kept, RenderTexture& target, Color background);

private:
    void Begin() const;
    /// Whether it was drawn.
    bool PaintDraw(const JoinedDraws::Draw& draw, const MeshBuffers& batched, bool covers = false);
    void End();
    /// In the stats, and the tallies when they are kept.
    void Count(const JoinedDraws::Draw& draw, bool kept = false);
    /// `covers`: marks its pixels in the stencil's second bit, which the shadows drawn over a kept picture pass by.
    bool PaintItem(const DrawList::Item& item, const MeshBuffers& buffers, bool covers = false);
    void SetState(const RenderState& wanted);
    void SetClip(const std::optional<Rect>& clip) const;
    void SetUniforms(const Program& program, const DrawList::Item& item) const;
    bool SetBuiltIn(const Program::Uniform& uniform, const DrawList::Item& item) const;

    const DrawList& list;
    DrawStats& stats;
    bool joins;
    std::optional<RenderState> state;
    /// How many screenfuls of pixels the draws queued since the last flush cover at most. A software renderer holds
    /// what is queued until the picture is read: its threads sit idle while this one queues every draw, and then this
    /// one waits while they shade. Handed over a screenful at a time, one part is shaded while the next is queued. A
    /// flush costs each of the renderer's threads a wake-up and a walk over every tile, which a screenful of shading
    /// outweighs many times over; a flush after every draw costs more than it saves.
    float queued = 0;
};

}  // namespace Engine
