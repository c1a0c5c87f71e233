/*
 * Wraps the builder's free-look and unlock states in a visit that swaps the game's camera and
 * light for the builder's scene. Entering holds the fade until the template has loaded, and only
 * then runs the base state's OnEnter. Leaving undoes this before the base OnExit runs.
 */
#include "builder/game/custom_builder_states.h"

#include "builder/data/builder_data.h"
#include "builder/service/builder_service.h"
#include "engine/render/camera.h"
#include "game_services/boot/game_manager.h"
#include "ui/core/custom_fade.h"

namespace Modules::UiKit::Builder {

namespace {

void SetGameViewActive(bool isActive) {
    const Ref<Kestro::Services::GameManager> game = Kestro::Services::GameManager::Instance();
    game->GameCamera()->GetObject()->SetActive(isActive);
    game->GameLight()->SetActive(isActive);
}

}  // namespace

void BuilderVisit::StartLoading() {
    templateLoadOperation = BuilderService::Service()->LoadBuilderTemplateAsync();
}

void BuilderVisit::Begin(Callback<> open) {
    SetGameViewActive(false);
    opening = RunTask(this, LoadAndOpen(std::move(open)));
}

Task BuilderVisit::LoadAndOpen(Callback<> open) {
    CustomFade::Instance()->AddFadeLocker(this);
    // The unlock state starts the load in CanEnter, and that same operation is awaited here
    // instead of a second one.
    if (!templateLoadOperation) StartLoading();
    while (!templateLoadOperation->IsCompleted()) co_await NextFrame();
    co_await NextFrame();
    Guarded(this, open);
    ReleaseFade();
}

void BuilderVisit::ReleaseFade() {
    CustomFade::Instance()->RemoveFadeLocker(this);
    templateLoadOperation.reset();
}

void BuilderVisit::End() {
    // Cancelled first, so that a visit that ends while still loading does not open its state
    // afterwards.
    opening.Cancel();
    // A cancelled task does not reach its own release, so the fade lock is dropped here too.
    ReleaseFade();
    SetGameViewActive(true);
    BuilderData::Unload();
    BuilderService::Dispose();
}

void CustomBuilderFreeLookState::OnEnter(const StateTransitionData& data) {
    // The data is captured by copy, because the callback runs frames after this call has returned.
    visit.Begin({this, [this, data] { BuilderFreeLookState::OnEnter(data); }});
}

void CustomBuilderFreeLookState::OnExit(const StateTransitionData& data) {
    visit.End();
    BuilderFreeLookState::OnExit(data);
}

bool CustomBuilderUnlockState::CanEnter() {
    if (!BuilderService::Service()->HasFreeUnlock()) return false;
    visit.StartLoading();
    return true;
}

void CustomBuilderUnlockState::OnEnter(const StateTransitionData& data) {
    visit.Begin({this, [this, data] { BuilderUnlockState::OnEnter(data); }});
}

void CustomBuilderUnlockState::OnExit(const StateTransitionData& data) {
    visit.End();
    BuilderUnlockState::OnExit(data);
}

}  // namespace Modules::UiKit::Builder
