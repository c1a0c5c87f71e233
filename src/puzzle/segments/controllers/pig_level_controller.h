#pragma once

#include "puzzle/segments/controllers/base_level_controller.h"

namespace Drennick::Pipes {

/// The pig farm: whatever arrives is sprayed over the pig from the farmer's hose.
class PigLevelController : public BaseLevelController {
public:
    PigLevelController(Ref<LevelSegmentBase> levelSegment, Ref<::SegmentCharactersState> segmentCharactersState,
                       Ref<Characters::CharacterSpawner> characterSpawner, CharacterPlace pigSpawner);

    void CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) override;
    void StartLevel() override {}
    void SuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void Dispose() override;

private:
    /// Nothing for no liquid. The spray stays with the segment.
    void SprayHose(LiquidType liquidType);

    CharacterPlace pigSpawner;
    Ref<Transform> finalHose;  ///< Where the spray comes out.
};

}  // namespace Drennick::Pipes
