#pragma once

#include "engine/engine.h"

namespace Kestro::Services::EngineExtensions {

/// Of an object, or of a component's object. The children leave at once, and are destroyed later in the frame.
inline void DestroyAllChildren(const Ref<SceneEntity>& entity) {
    for (const Ref<Transform>& child : entity->GetTransform()->Children()) {
        if (!child) continue;
        // Switched off first: leaving an inactive parent would wake it.
        child->GetObject()->SetActive(false);
        child->SetParent(nullptr);
        Destroy(child->GetObject());
    }
}

}  // namespace Kestro::Services::EngineExtensions
