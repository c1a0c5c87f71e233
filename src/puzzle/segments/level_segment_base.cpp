/*
 * Keeps what the kinds of segment share: the characters, the once-only activation, the stored
 * result and the camera sizes. The spawner and the characters' state are made as a pair in
 * Initialize or ResetSegment and dropped as a pair. Activate and Complete update their flags
 * before raising their events, so listeners read the new values.
 */
#include "puzzle/segments/level_segment_base.h"

#include "engine/ui/canvas/canvas.h"
#include "game_services/themes/theme_influenced_object.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "puzzle/segments/controllers/base_level_controller.h"
#include "puzzle/valves_pins/pin_stick_handler.h"
#include "puzzle/valves_pins/valve_handler.h"

namespace Drennick::Pipes {

void LevelSegmentBase::Initialize(const Ref<Kestro::Services::Level>& owner, std::string segmentId) {
    level = owner;
    InitCharacters();
    id = std::move(segmentId);
}

void LevelSegmentBase::Activate() {
    // The flag is set in the same step that tests it, so a listener that calls Activate again from
    // the event returns here.
    if (std::exchange(isSegmentActive, true)) return;
    Activated.Raise();
}

void LevelSegmentBase::Complete(bool isSuccessfullyCompleted, LiquidType) {
    wasSegmentCompletedSuccessfully = isSuccessfullyCompleted;
    HideTutorials();
    OnComplete.Raise();
}

void LevelSegmentBase::UpdateTutorials() {
    for (const auto& valve : GetComponentsInChildren<ValveHandler>()) valve->TryShowTutorial();
    for (const auto& pin : GetComponentsInChildren<PinStickHandler>()) pin->TryShowTutorial();
}

float LevelSegmentBase::PlayOrthoSize() const {
    return cameraOrthosize * CanvasScaler::WidthFit();
}

float LevelSegmentBase::PreviewOrthoSize() const {
    // The offset is added before the scaling: with the defaults of 20 and 5 and a fit of 1.2, the
    // preview size is 30 and the play size 24.
    return (cameraOrthosize + menuCameraOrthosizeOffset) * CanvasScaler::WidthFit();
}

/// The hints belong to play: the result screen that follows must not carry them.
void LevelSegmentBase::HideTutorials() {
    for (const auto& valve : GetComponentsInChildren<ValveHandler>()) valve->HideTutorial();
    for (const auto& pin : GetComponentsInChildren<PinStickHandler>()) pin->HideTutorial();
}

void LevelSegmentBase::ResetSegment() {
    DisposeCharacters();
    InitCharacters();
}

void LevelSegmentBase::DisposeSegment() {
    DisposeCharacters();
}

void LevelSegmentBase::InitCharacters() {
    // The spawner comes first because the state is built on a bare pointer to it.
    characterSpawner = std::make_shared<Characters::CharacterSpawner>();
    segmentCharactersState = std::make_shared<::SegmentCharactersState>(characterSpawner.get());
}

void LevelSegmentBase::DisposeCharacters() {
    // The reverse order of creation, so the state never outlives its spawner. Each member is
    // emptied before its object is disposed, which makes a second call harmless and lets the
    // getter return nothing meanwhile.
    if (const auto state = std::exchange(segmentCharactersState, nullptr)) state->Dispose();
    if (const auto spawner = std::exchange(characterSpawner, nullptr)) spawner->Dispose();
}

void LevelSegmentBase::UaSetTheme(Kestro::Services::ThemeType theme) {
    for (const auto& themed : GetComponentsInChildren<Kestro::Services::ThemeInfluencedObject>(true)) {
        themed->UaSetTheme(theme);
    }
}

Ref<::SegmentCharactersState> LevelSegmentBase::SegmentCharactersState() const {
    return segmentCharactersState.get();
}

Ref<BaseLevelController> LevelSegmentBase::LevelResultsController() const {
    return levelResultsController.get();
}

}  // namespace Drennick::Pipes
