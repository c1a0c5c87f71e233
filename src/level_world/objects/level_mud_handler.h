#pragma once

#include "level_world/objects/mud_controller.h"

namespace Drennick::Pipes {
class TutorialController;
}

namespace Drennick {

/// Groups a segment's mud into patches that block connectors, or removes it when mud is turned off.
class LevelMudHandler : public Object {
public:
    /// Reads the game's gameplay settings for whether mud is on.
    explicit LevelMudHandler(const Ref<Transform>& segment);
    LevelMudHandler(const Ref<Transform>& segment, bool isMudTurnedOn);

    void Reset();

private:
    std::vector<MudController::Pieces> GroupPieces() const;
    void CheckTutorial();

    std::vector<std::unique_ptr<MudController>> controllers;
    Ref<Pipes::TutorialController> tutorial;
    MudController::Pieces mudPieces;
};

}  // namespace Drennick
