/*
 * Small helpers for scaling, switching and finding scene objects, where FindBySuffix collects
 * transforms and lets HasSuffix decide which to keep.
 */
#include "builder/scene/scene_helpers.h"

#include "framework/extensions/string_extension.h"

namespace Modules::UiKit::Builder {

void SetHeightScale(const Ref<Transform>& transform, float scale) {
    transform->SetLocalScale({transform->LocalScale().x, scale, transform->LocalScale().z});
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(isActive);
}

// Only the name is lowered, so "Roof_Initial" matches "_initial", while a suffix with a capital in
// it never matches. An empty suffix matches every name.
bool HasSuffix(const std::string& name, std::string_view suffix) {
    return General::StringExtension::LowerCase(name).ends_with(suffix);
}

std::vector<Ref<Transform>> FindBySuffix(const SceneEntity& root, std::string_view suffix, bool includeInactive) {
    std::vector<Ref<Transform>> found = root.GetComponentsInChildren<Transform>(includeInactive);
    // The erase keeps the remaining transforms in the order in which they were gathered.
    std::erase_if(found, [&](const Ref<Transform>& transform) { return !HasSuffix(transform->Name(), suffix); });
    return found;
}

}  // namespace Modules::UiKit::Builder
