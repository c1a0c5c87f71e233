#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {

/// One link of a rope, pulled towards its target by a damped spring.
class ElasticRopeNode {
public:
    explicit ElasticRopeNode(Vector3 position) : Position(position), precalculatedPosition(position) {}

    /// Puts the node and its target there.
    void Place(Vector3 position) { Position = precalculatedPosition = position; }
    void SetTarget(Vector3 position) { precalculatedPosition = position; }
    Vector3 Target() const { return precalculatedPosition; }
    /// One physics step of the spring, and of the wobble while it is on. The two ends of the chain stay put.
    void Step(float inertia);

    Vector3 Position;
    const ElasticRopeNode* PrevNode = nullptr;
    const ElasticRopeNode* NextNode = nullptr;
    Vector3 HoseVector{0};  ///< From the rope's first point to its last, in the world.
    bool shouldTween = false;

private:
    void Wobble();

    Vector3 precalculatedPosition;
    float currentAnimationTime = 0;  ///< Seconds of wobble.
    Vector3 inertiaVec{0};           ///< Per physics step.
};

}  // namespace Drennick::Pipes
