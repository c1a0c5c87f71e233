#include "engine/ui/graphics/graphic.h"

#include "engine/ui/canvas/canvas.h"

namespace Engine {

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

const std::vector<UiMesh>& Graphic::Meshes() {
    const Rect rect = Frame().GetRect();
    if (std::exchange(builtRect, rect) != rect) meshes = BuildMeshes(rect);
    return meshes;
}

}  // namespace Engine
