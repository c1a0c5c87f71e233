/*
 * Finds a graphic's canvas and caches its meshes.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/ui_system.h"

namespace Engine {

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

const std::vector<UiMesh>& Graphic::Meshes() {
    const Rect rect = Frame().GetRect();
    // MarkChanged empties `builtRect`, which then differs from any rectangle and forces a rebuild.
    if (std::exchange(builtRect, rect) == rect) return meshes;
    meshes = BuildMeshes(rect);
    ++Slot<UiSystem>().counts.meshes;
    return meshes;
}

}  // namespace Engine
