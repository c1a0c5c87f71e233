/*
 * Keeps each drawable in the drawing's map under its instance id while it is active, and turns
 * layer names into places relative to "Default": after Background, Default, Front, Background
 * gives -1.
 */
#include "engine/render/drawable.h"

#include "engine/render/drawing.h"

namespace Engine {

int SortingLayers::ValueOf(std::string_view name) {
    if (name.empty()) return 0;
    const auto layers = Assets().Load<SortingLayers>("Engine/SortingLayers");
    if (!layers) return 0;
    const auto found = std::ranges::find(layers->names, name);
    return found == layers->names.end() ? 0 : static_cast<int>(found - std::ranges::find(layers->names, "Default"));
}

void Drawable::OnActivated() {
    Slot<Drawing>().drawables[InstanceId()] = this;
}

void Drawable::OnDeactivated() {
    Slot<Drawing>().drawables.erase(InstanceId());
}

}  // namespace Engine
