#pragma once

#include "engine/render/gl/mesh_joining.h"

namespace Engine {

class RenderTexture;

/// The main camera's picture of its clear and of the draws that rest, kept in a target of its own, colour, depth and
/// stencil, from one frame to the next. While the same draws rest, a frame starts by copying it and draws only the
/// others: on a software renderer every triangle costs the processor, and most of a view's are the room and props,
/// which lie still while the characters breathe and the pieces move.
///
/// A draw rests when all that decides its pixels is as it was in the last frame drawn: its program, state and every
/// parameter that it reads, and its meshes, their arrays and matrices, under the same camera. It goes into the picture
/// only where that changes no pixel, though what is left out is drawn after it: a solid that writes depth may go
/// before other such solids and before shadows, anything else only where nothing before it is left out, or a shadow
/// where all that is, is shadows that look the same, since a pixel takes one. A shadow that is left out must not fall
/// on a solid kept after it, which in its own order would cover it: such solids mark their pixels in the stencil, and
/// the shadows drawn after the picture pass them by. Where a shadow left out comes after a solid left out, or after
/// one that marks, the marks could hide it where it falls, and nothing is kept in that frame.
class KeptDraws {
public:
    KeptDraws();
    ~KeptDraws();

    enum class Role {
        Drawn,   ///< after the picture is copied
        Kept,    ///< in the picture
        Covers,  ///< in the picture, marking its pixels against the shadows drawn after it
    };

    /// What becomes of each of `draws` in this frame. Where the picture did not hold the same before, or under another
    /// camera, `IsStale` says that it must be drawn again first.
    std::vector<Role> Choose(const DrawList& list, const std::vector<JoinedDraws::Draw>& draws, Color background);
    bool IsStale() const { return isStale; }

    /// Where the picture is drawn, of the list's size.
    RenderTexture& Target() { return *target; }

    /// All that decides a draw's pixels, but for the camera.
    struct Record;

private:
    struct View {
        bool operator==(const View&) const = default;

        Matrix4 view{1};
        Matrix4 projection{1};
        Vector2Int pixelSize{0};
        Color background;
    };

    std::vector<Record> previous;  // of the last frame drawn, in its order
    View previousView;
    std::vector<std::pair<Record, bool>> kept;  // and whether each covers
    View keptView;
    std::unique_ptr<RenderTexture> target;
    bool isStale = false;
};

}  // namespace Engine
