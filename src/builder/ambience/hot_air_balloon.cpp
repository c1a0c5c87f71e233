/*
 * Bobs its object up and down for as long as it lives, in rounds of a rise, a pause, a fall and a
 * pause.
 */
#include "builder/ambience/hot_air_balloon.h"

namespace Modules::UiKit::Builder {

void HotAirBalloon::Drift() {
    const Sequence sequence = Tween::NewSequence(this);
    sequence.Append(GetMoveTweener(Random::Range(0.0f, 3.0f)));
    sequence.Append(GetIdle());
    sequence.Append(GetMoveTweener(Random::Range(-3.0f, 0.0f)));
    sequence.Append(GetIdle());
    // Starting over, rather than looping the sequence, draws new random heights and times for each
    // round.
    sequence.SetId(this).OnComplete([this] { Drift(); });
}

Tween HotAirBalloon::GetMoveTweener(float range) {
    const float duration = Random::Range(3.0f, 5.0f);
    // Counted from the starting height, not the present one, so the rounds cannot add up.
    return Tween::LocalPosition(this, GetTransform(), Coordinate::Y, positionY + range, duration).SetEase(Ease::Linear);
}

Tween HotAirBalloon::GetIdle() {
    const float duration = Random::Range(0.0f, 5.0f);
    const int vibrato = Random::Range(1, 3);
    return Tween::ShakePosition(this, GetTransform(), {0, 0.1f, 0}, duration, vibrato, 0);
}

}  // namespace Modules::UiKit::Builder
