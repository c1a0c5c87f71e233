#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/input/pointer_handlers.h"

namespace Engine {

/// Turns the pointer's reports into events for the receivers that its press has captured.
class PointerRouter {
public:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Cancel() { End(false); }

private:
    /// Who hears what until the release; settled at the press.
    struct Capture {
        Ref<SceneObject> up;
        Ref<SceneObject> click;
        Ref<SceneObject> exit;
        Ref<SceneObject> drag;
        bool isDragging = false;
    };

    void BeginDrag();
    void End(bool mayClick);

    Capture capture;
    PointerEvent event;
};

/// An object that a touch would reach now, and a screen position at which it would.
struct PointerTarget {
    Ref<SceneObject> object;
    Vector2 position{0};
    bool isClickable = false;  ///< False for one that only hears presses or drags.
};

/// The object that a touch there would go to: the nearest with a receiver, from the topmost catcher upwards.
Ref<SceneObject> ReceiverAt(Vector2 screenPosition);
/// Every receiver that is not wholly covered, masked, off the screen or non-interactable; topmost first.
std::vector<PointerTarget> ReachableTargets();

}  // namespace Engine
