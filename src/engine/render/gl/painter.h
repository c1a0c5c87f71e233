#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/render/gl/program.h"

namespace Engine {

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

private:
    void PaintItem(const DrawList::Item& item, const MeshBuffers& buffers);
    void SetState(const RenderState& wanted);
    void SetClip(const std::optional<Rect>& clip) const;
    void SetUniforms(const Program& program, const DrawList::Item& item) const;
    bool SetBuiltIn(const Program::Uniform& uniform, const DrawList::Item& item) const;

    const DrawList& list;
    DrawStats& stats;
    bool joins;
    std::optional<RenderState> state;
};

}  // namespace Engine
