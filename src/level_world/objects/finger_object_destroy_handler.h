#pragma once

#include "engine/engine.h"

namespace Engine {
class Camera;
struct PointerEvent;
}  // namespace Engine

namespace Drennick {

class IInputService;

/// On mud: the finger wipes away all mud that it presses or drags across, wherever this piece lies.
class FingerObjectDestroyHandler : public Behaviour {
private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void DestroyUnderFinger(const PointerEvent& event);

    Ref<IInputService> inputService;
    Ref<Camera> gameCamera;
    float radius = 0;

    AUTHORED_FIELDS(FingerObjectDestroyHandler, Behaviour);
};

}  // namespace Drennick
