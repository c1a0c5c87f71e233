#include "puzzle/hoses/rope/elastic_rope_node.h"

namespace Drennick::Pipes {
namespace {

constexpr float springStiffness = 0.15f;
constexpr float wobbleAmplitude = 0.02f;  // Of the span between the hose's ends.
constexpr float wobbleFrequency = 8 * 3.14f;

}  // namespace

void ElasticRopeNode::Step(float inertia) {
    if (!PrevNode || !NextNode) return;
    inertiaVec += (precalculatedPosition - Position) * springStiffness;
    Position += inertiaVec;
    inertiaVec *= inertia;
    Wobble();
}

void ElasticRopeNode::Wobble() {
    if (!shouldTween) {
        currentAnimationTime = 0;
        return;
    }
    // A push across the line between the ends, which the spring pulls back at the next step.
    const float push = wobbleAmplitude * std::cos(wobbleFrequency * currentAnimationTime);
    Position.x -= HoseVector.y * push;
    Position.y += HoseVector.x * push;
    currentAnimationTime += Time::Delta();
}

}  // namespace Drennick::Pipes
