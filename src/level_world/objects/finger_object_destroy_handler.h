#pragma once

#include "engine/engine.h"

namespace Engine {
class Camera;
struct PointerEvent;
}  // namespace Engine

namespace Drennick {

class IInputService;

/// On mud: the finger wipes away all mud that it presses or drags across, wherever this piece lies.
/// It starts listening only on its first frame, after the segment's own inputs: a press on a hose end under mud
/// wipes the mud but does not take the hose, which a second press does.
class FingerObjectDestroyHandler : public Behaviour {
private:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Listen(bool value);
    void DestroyUnderFinger(const PointerEvent& event);

    Ref<IInputService> inputService;
    Ref<Camera> gameCamera;
    float radius = 0;
    bool hasStarted = false;

    AUTHORED_FIELDS(FingerObjectDestroyHandler, Behaviour);
};

}  // namespace Drennick
