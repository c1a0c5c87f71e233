/*
 * Separates what callers ask of haptics from the class that carries it out, which holds a
 * vibration player and a preferences service. Delays are set per haptic type and go straight to
 * that player.
 */
#pragma once

#include "game_services/player/prefs_service.h"
#include "game_services/vibration/vibration_player.h"

namespace Kestro::Services {

/// Haptic feedback, when the player has it on.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    virtual bool IsVibrationDisabled() const = 0;
    // Takes the negative sense: true turns haptics off, false turns them on.
    virtual void SetIsVibrationDisabled(bool value) = 0;
    virtual void PlayVibration(HapticType type) = 0;
    virtual void PlayVibration(HapticType type, float time) = 0;
    virtual void SetVibrationDelay(HapticType type, float delay) = 0;
    virtual void ResetVibrationDelay(HapticType type) = 0;
};

class VibrationService : public Object, public IVibrationService {
public:
    explicit VibrationService(Ref<IPrefsService> prefsService);

    bool IsVibrationDisabled() const override;
    void SetIsVibrationDisabled(bool value) override;
    void PlayVibration(HapticType type) override;
    void PlayVibration(HapticType type, float time) override;
    // Forwards without looking at IsVibrationDisabled, so a delay can be changed while haptics are
    // off. `player` must be set by then.
    void SetVibrationDelay(HapticType type, float delay) override { player->SetVibrationTypeDelay(type, delay); }
    void ResetVibrationDelay(HapticType type) override { player->ResetVibrationTypeDelay(type); }

private:
    Ref<VibrationPlayer> player;
    Ref<IPrefsService> prefsService;
};

}  // namespace Kestro::Services
