#pragma once

#include "engine/ui/canvas/canvas_sheet.h"

namespace Engine {

/// The graphics that catch touches at this moment. Valid only until game code runs.
class Catchers {
public:
    Catchers();

    /// The object of the topmost one at a screen position.
    Ref<SceneObject> At(Vector2 screenPosition) const;
    std::vector<const Graphic*> TopmostFirst() const;

private:
    std::vector<CanvasSheet> sheets;  ///< Sheets and their items are both front to back.
};

}  // namespace Engine
