#pragma once

#include "engine/engine.h"

namespace Drennick {

/// Swaps parts of a room or a character for their blasted versions.
class ExplosionInfluencedObject : public Behaviour {
public:
    bool IsExplosionSource() const { return isExplosionSource; }

    void SwitchObjects() {
        for (const Ref<Transform>& object : objectsForEnable) object->GetObject()->SetActive(true);
        for (const Ref<Transform>& object : objectsForDisable) object->GetObject()->SetActive(false);
    }

private:
    std::vector<Ref<Transform>> objectsForEnable;
    std::vector<Ref<Transform>> objectsForDisable;
    bool isExplosionSource = false;

    AUTHORED_FIELDS(ExplosionInfluencedObject, Behaviour, objectsForEnable, objectsForDisable, isExplosionSource);
};

}  // namespace Drennick
