/*
 * Starts haptics behind two gates: a lock shared by all types, and a minimum gap for each type.
 * Both forms of `PlayVibration` go through `TryStart`, which closes the lock, and each must
 * schedule the call that opens it again.
 */
#include "game_services/vibration/vibration_player.h"

#include "engine/tween/tween.h"

namespace Kestro::Services {

using Platform::Haptics;

namespace {

int AmplitudeOf(HapticType type) {
    // Types not named here, beyond the medium one, get the heavy amplitude.
    if (type == HapticType::Selection || type == HapticType::LightImpact) return Haptics::lightAmplitude;
    return type == HapticType::MediumImpact ? Haptics::mediumAmplitude : Haptics::heavyAmplitude;
}

}  // namespace

void VibrationPlayer::PlayVibration(HapticType type) {
    if (!TryStart(type)) return;
    const auto unlock = [this] { canPlayVibration = true; };
    Tween::DelayedCall(this, MinVibrationDelay, unlock, TimeKind::Scaled);
}

void VibrationPlayer::PlayVibration(HapticType type, float time) {
    if (!TryStart(type)) return;
    Haptics::Get().StartContinuous(AmplitudeOf(type));
    Tween::DelayedCall(this, time, [this] {
        // The vibration runs until it is stopped here, and other requests are dropped until then.
        Haptics::Get().StopContinuous();
        canPlayVibration = true;
    });
}

bool VibrationPlayer::CanPlayVibrationType(HapticType type) const {
    const double* last = lastVibrationTime.Find(type);
    // A type that has never played may always pass this test. With the default gap of 0.05, one
    // played at 10.00 is refused at 10.04 and allowed at 10.06.
    return !last || Time::RealNow() - *last >= vibrationDelays.GetOr(type, MinVibrationDelay);
}

bool VibrationPlayer::TryStart(HapticType type) {
    if (!canPlayVibration || !CanPlayVibrationType(type)) return false;
    Haptics::Get().Play(type);
    canPlayVibration = false;
    lastVibrationTime.Set(type, Time::RealNow());
    return true;
}

}  // namespace Kestro::Services
