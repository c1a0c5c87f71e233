/*
 * Decides whether a level deserves an announcement and opens the popup with its picture. The
 * constructor subscribes to segment changes, and each change goes through TryShow, which asks
 * TakePicture for an image and compares against the kind and mechanic it remembered. Dispose ends
 * the subscription.
 */
#include "app_flow/menu/level_popup_controller.h"

#include "app_flow/menu/ui_announcer_popup.h"
#include "game_services/levels/level.h"

namespace Kestro::Gui {

namespace Pipes = Drennick::Pipes;

LevelPopupController::LevelPopupController(Ref<Services::LevelService> levelService,
                                           Ref<Services::IPlayerDataService> playerDataService,
                                           std::shared_ptr<Pipes::LevelsData> levelsData)
    : _levelService(std::move(levelService)),
      _playerDataService(std::move(playerDataService)),
      _levelsData(std::move(levelsData)) {
    _levelService->SegmentChanged.Add(this, [this](Ref<Services::Level> level) { TryShow(*level->Reference()); });
    // A level that is already current would otherwise wait for the next segment change.
    if (const auto current = _levelService->CurrentReferenceLevel()) TryShow(*current);
}

void LevelPopupController::Dispose() {
    if (_levelService) _levelService->SegmentChanged.RemoveAll(this);
}

bool LevelPopupController::TryShow(const Pipes::ReferenceLevel& referenceLevel) {
    const bool isPlain = referenceLevel.LevelSpecialType == Pipes::LevelContentType::None &&
                         referenceLevel.SpecialMechanicsType == Pipes::SpecialMechanicsType::None;
    // Has to run before the two members below are updated, as TakePicture compares the level with
    // their old values.
    const std::shared_ptr<Sprite> picture = isPlain ? nullptr : TakePicture(referenceLevel);
    if (!picture && !isPlain) return false;

    // A plain level resets the memory without a popup. With a picture available, Gas followed by
    // Gas is announced once, but Gas, plain, Gas is announced twice.
    ContentType = referenceLevel.LevelSpecialType;
    SpecialMechanicsType = referenceLevel.SpecialMechanicsType;
    const Ref<UiAnnouncerPopup> popup = picture ? UiAnnouncerPopup::ShowPopup() : nullptr;
    if (popup) popup->SetLabel(picture);
    return bool(popup);
}

std::shared_ptr<Sprite> LevelPopupController::TakePicture(const Pipes::ReferenceLevel& level) {
    const Pipes::SpecialMechanicsType mechanic = level.SpecialMechanicsType;
    // A mechanic goes before the kind of level. If both are new, its picture is the one shown, and
    // since TryShow then remembers both, the kind is not announced on the next such level.
    if (mechanic != SpecialMechanicsType && !_playerDataService->WasLevelPopupShown(mechanic)) {
        const std::shared_ptr<Sprite> picture = _levelsData->GetMechanicLevelAnnouncer(mechanic);
        _playerDataService->SetLevelPopupShown(mechanic);
        // A mechanic without a picture falls through to the check of the level's kind.
        if (picture) return picture;
    }
    return level.LevelSpecialType == ContentType ? nullptr
                                                 : _levelsData->GetStartLevelAnnouncer(level.LevelSpecialType);
}

}  // namespace Kestro::Gui
