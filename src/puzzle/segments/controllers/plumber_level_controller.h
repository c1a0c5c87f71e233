#pragma once

#include "puzzle/segments/controllers/base_level_controller.h"

namespace Engine {
class Material;
}

namespace Drennick::Pipes {

/// The bathroom: the plumber, and the client in her bath, who is showered with whatever arrives.
class PlumberLevelController : public BaseLevelController {
public:
    using BaseLevelController::BaseLevelController;

    void CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) override;
    /// The bath bubbles while it waits.
    void StartLevel() override;
    void SuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void Dispose() override;

private:
    void PlayBothAnimation(CharactersState charactersState);
    void ShowerResultAfterComplete(LiquidType liquidType, const CharacterPlace& characterPlace);
    void BurnGirl();

    float bubblesDelay = 1;              ///< Seconds before the foam shower starts.
    std::shared_ptr<Material> renderer;  ///< The girl's.
    Ref<Character> girlCharacter;
};

}  // namespace Drennick::Pipes
