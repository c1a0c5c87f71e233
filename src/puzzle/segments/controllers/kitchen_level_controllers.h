#pragma once

#include "puzzle/segments/controllers/base_level_controller.h"

namespace Engine {
class ParticleSystem;
}

namespace Drennick::Pipes {

/// The kitchen on fire: the old woman's pan burns until the right liquid puts it out.
class FireLevelController : public BaseLevelController {
public:
    using BaseLevelController::BaseLevelController;

    void CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) override;
    void SuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void Dispose() override;

private:
    void ShowerResultAfterComplete(LiquidType liquidType);

    Ref<Transform> vfxMarker;  ///< Where the stove's effect shows.
    Ref<ParticleSystem> panFlame;
    Ref<SceneObject> burningGrandmaEffet;
    Ref<Character> oldWoman;
};

/// The barbecue: the chef's grill gets whatever arrives, and the chicken jumps.
class BbqLevelController : public BaseLevelController {
public:
    using BaseLevelController::BaseLevelController;

    void CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) override;
    void SuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void Dispose() override;

private:
    void ShowerResultAfterComplete(LiquidType liquidType);

    Ref<Transform> bbqMarker;
    Ref<Transform> chickenMarker;
};

}  // namespace Drennick::Pipes
