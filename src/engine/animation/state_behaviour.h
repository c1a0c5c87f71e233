#pragma once

#include "engine/engine.h"

namespace Engine {

class Animator;

/// A state of an animator, as its behaviours see it.
struct AnimatorStateInfo {
    std::string name;
    float length = 0;  ///< Of its clip, in seconds; 0 without one.
};

/// Code attached to a state of a controller. Each animator has its own copies.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// Runs before the next state's `OnStateEnter`; not when the animator is reset.
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}

    AUTHORED_FIELDS(StateBehaviour, void);
};

}  // namespace Engine
