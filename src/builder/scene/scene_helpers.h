#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

void SetHeightScale(const Ref<Transform>& transform, float scale);
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive);
/// Objects of the builder scene carry meaning in the ends of their names. `suffix` is in lower case; names need not be.
bool HasSuffix(const std::string& name, std::string_view suffix);
/// At and below `root`, in hierarchy order.
std::vector<Ref<Transform>> FindBySuffix(const SceneEntity& root, std::string_view suffix, bool includeInactive);

/// The `T` on the same object, which has to be there.
template <class T>
Ref<T> RequireSibling(const Component& component) {
    const Ref<T> sibling = component.GetComponent<T>();
    if (!sibling) throw InvalidOperationError(component.Describe() + " needs a " + TypeName<T>() + " beside it");
    return sibling;
}

}  // namespace Modules::UiKit::Builder
