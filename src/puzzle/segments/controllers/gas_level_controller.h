#pragma once

#include "puzzle/segments/controllers/base_level_controller.h"

namespace Engine {
class Material;
}

namespace Drennick::Pipes {

/// The petrol station: a car is filled up, and goes up in flames when the wrong liquid arrives.
class GasLevelController : public BaseLevelController {
public:
    using BaseLevelController::BaseLevelController;

    void CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) override;
    void SuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void Dispose() override;

private:
    /// The car of the level's theme, at the segment's flip item.
    void SpawnCar();

    Ref<SceneObject> fireVFX;
    Ref<SceneObject> carModel;
    Ref<Transform> carRoot;
    Ref<Transform> carVfxMarker;  ///< Where the car's effects show.
    Ref<Character> girlCharacter;
    std::shared_ptr<Material> renderer;  ///< The girl's.
    bool IsFlippedCarVFX = false;
    bool isLuxuryCar = false;  ///< The luxury car has effects of its own.
};

}  // namespace Drennick::Pipes
