#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

/// The graphics that sort as one: those of a root canvas, or of a nested one with its own sorting.
/// Valid only until game code runs.
struct CanvasSheet {
    /// A graphic with what it inherits.
    struct Item {
        Graphic* graphic = nullptr;
        float alpha = 1;
        bool blocksRaycasts = true;
        std::vector<const Mask*> masks;
    };

    void Draw(DrawList& list) const;

    const Canvas* canvas = nullptr;
    std::vector<Item> items;  ///< Back to front.
};

/// Appends the sheets of a root canvas, in hierarchy order.
void CollectSheets(const Canvas& root, std::vector<CanvasSheet>& sheets);

}  // namespace Engine
