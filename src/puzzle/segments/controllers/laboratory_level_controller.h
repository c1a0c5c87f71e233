#pragma once

#include "puzzle/segments/controllers/base_level_controller.h"

namespace Engine {
class Animator;
}

namespace Drennick::Pipes {

/// The laboratory: the scientist's converter hums with lightning on a win, and bursts into flames on a loss.
class LaboratoryLevelController : public BaseLevelController {
public:
    using BaseLevelController::BaseLevelController;

    void CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) override;
    void SuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void Dispose() override;

private:
    /// One of the segment's converters by chance, at its flip item.
    void SpawnConverter();
    void SetConverterActive(bool isActive);

    Ref<Transform> converterVfxMarker;        ///< Where the lightning shows.
    Ref<Transform> converterExplosionMarker;  ///< Where the flames show.
    Ref<Transform> converterRoot;
    Ref<SceneObject> converterModel;
    bool IsFlippedAlienVFX = false;
    Ref<Animator> animatorConverter;
    Ref<SceneObject> vfx;
};

}  // namespace Drennick::Pipes
