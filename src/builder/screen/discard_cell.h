#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// Destroys a cell, and takes it out of the screen first, so that no search finds it for the rest of the frame.
inline void DiscardCell(const Ref<Component>& cell) {
    cell->GetObject()->SetActive(false);
    cell->GetTransform()->SetParent(nullptr, false);
    Destroy(cell->GetObject());
}

}  // namespace Modules::UiKit::Builder
