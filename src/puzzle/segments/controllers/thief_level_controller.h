#pragma once

#include "framework/contracts/sound.h"
#include "puzzle/segments/controllers/base_level_controller.h"

namespace Engine {
class ParticleSystem;
}

namespace Drennick::Pipes {

/// The robbery: a guard dozes at his post while the thief gets the money out, and wakes at the end.
class ThiefLevelController : public BaseLevelController {
public:
    using BaseLevelController::BaseLevelController;

    void CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) override;
    void StartLevel() override;
    void SuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void Dispose() override;

private:
    void StopSleepSound();

    Ref<Character> security;
    Ref<ParticleSystem> securityDreams;
    Modules::General::SoundHandle sleepSound;  ///< The snoring, then the finish's sound.
    Ref<SceneObject> sleepBubble;
};

}  // namespace Drennick::Pipes
