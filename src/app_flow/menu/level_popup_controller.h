#pragma once

#include "framework/ioc/disposable.h"
#include "game_services/levels/level_service.h"
#include "puzzle/segments/levels/levels_data.h"

namespace Kestro::Gui {

/// Announces a mechanic the first time that the player ever meets it, and otherwise a change in the kind of level.
class LevelPopupController : public Object, public Modules::Arbel::IDisposable {
public:
    LevelPopupController(Ref<Services::LevelService> levelService, Ref<Services::IPlayerDataService> playerDataService,
                         std::shared_ptr<Drennick::Pipes::LevelsData> levelsData);

    /// Whether the announcer opened.
    bool TryShow(const Drennick::Pipes::ReferenceLevel& referenceLevel);
    void Dispose() override;

private:
    std::shared_ptr<Sprite> TakePicture(const Drennick::Pipes::ReferenceLevel& level);

    // Of the level that was announced last in this run.
    Drennick::Pipes::LevelContentType ContentType = Drennick::Pipes::LevelContentType::None;
    Drennick::Pipes::SpecialMechanicsType SpecialMechanicsType = Drennick::Pipes::SpecialMechanicsType::None;

    Ref<Services::LevelService> _levelService;
    Ref<Services::IPlayerDataService> _playerDataService;
    std::shared_ptr<Drennick::Pipes::LevelsData> _levelsData;
};

}  // namespace Kestro::Gui
