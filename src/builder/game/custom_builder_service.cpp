/*
 * Adapts the builder service to the game: it preloads the builder's template, stages the first
 * visit and decides what follows when a mode ends. The first visit is kept in a saved flag that
 * selects between the announcer with a delayed first item and the base behaviour with wind.
 * Delayed calls are scheduled with the service as their target, which lets Exit cancel them
 * together.
 */
#include "builder/game/custom_builder_service.h"

#include "app_flow/menu/ui_announcer_popup.h"
#include "builder/cameras/builder_camera_controller.h"
#include "builder/cameras/builder_free_look_camera_controller.h"
#include "builder/data/builder_data.h"
#include "builder/scene/builder_controller.h"
#include "builder/sequences/builder_sequence.h"
#include "builder/service/feedback.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/scheduler/scheduler.h"
#include "framework/services.h"
#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "game_services/sound/sounds_service.h"
#include "puzzle/segments/levels/levels_data.h"
#include "ui/core/custom_fade.h"
#include "ui/core/ui_manager.h"

namespace Modules::UiKit::Builder {

using General::CustomPlayerPrefs;
using General::Scheduler;

namespace {

// Seconds.
constexpr float announcerDelay = 0.6f;
constexpr float announcerStay = 2;
// Slightly longer than the announcer's delay and stay together, 0.6 + 2 = 2.6 s.
constexpr float firstItemDelay = 2.7f;

bool WasBuilderShown() {
    return CustomPlayerPrefs::GetBool(CustomBuilderService::BuilderShowedPrefsKey);
}

void PlayWind() {
    Kestro::Services::ServicesHub::Instance()->Sounds()->Play("builder_clouds_wind");
}

}  // namespace

TaskBase CustomBuilderService::LoadBuilderTemplateAsync() {
    // Repeated calls share one request until GetBuilderTemplate takes it.
    if (!builderTemplateRequest) {
        builderTemplateRequest = Assets().LoadTemplateAsync<BuilderController>(builderTemplatePath);
    }
    return *builderTemplateRequest;
}

Ref<BuilderController> CustomBuilderService::GetBuilderTemplate() {
    // Taking the request out means that a later load starts afresh. A finished one hands over its
    // result; if it is missing or still running, the template is loaded synchronously instead.
    const auto request = std::exchange(builderTemplateRequest, std::nullopt);
    if (request && request->IsCompleted()) return request->Result();
    return Assets().LoadTemplate<BuilderController>(builderTemplatePath);
}

Ref<BuilderController> CustomBuilderService::CreateBuilder() {
    const Ref<BuilderController> builder = BuilderService::CreateBuilder();
    // The stock controllers were added last, after the template's own.
    DestroyImmediate(builder->GetComponents<BuilderCameraController>().back());
    // Immediate destruction matters here: the builder is returned with the stock controllers
    // already gone, so a lookup by the caller cannot find them.
    DestroyImmediate(builder->GetComponents<BuilderFreeLookCameraController>().back());
    return builder;
}

bool CustomBuilderService::TryShowNewItemUnlock() {
    if (WasBuilderShown()) return BuilderService::TryShowNewItemUnlock();
    const ItemData* item = UnlockService()->GetNextUnlockItemData();
    if (!item) return false;
    // The id is copied into the callback, which runs long after this function has returned and so
    // does not lean on the item pointer.
    const auto showFirstItem = [this, itemId = item->id] {
        PlayWind();
        RunSequence(CreateShowNewItemSequence(itemId));
        // Set only once the reveal has started. Leaving during the 2.7 s before it keeps the next
        // visit a first visit.
        CustomPlayerPrefs::SetBool(BuilderShowedPrefsKey, true);
    };
    Scheduler::Instance()->CallMethodWithDelay(this, {this, showFirstItem}, firstItemDelay);
    // True means that the item has been scheduled; its reveal is yet to come.
    return true;
}

BuilderService::SequencePtr CustomBuilderService::CreateShowNewItemSequence(const std::string& itemId) {
    const SequencePtr sequence = CreateItemReveal(itemId);
    // The base reveal comes first, and this step is added behind it.
    sequence->AddStep({this, &CustomBuilderService::RunFreeLookAndWaitForContinue});
    return sequence;
}

void CustomBuilderService::BuilderEvents_OnBuilderShowed() {
    BuilderService::BuilderEvents_OnBuilderShowed();
    // The flag is still unset here on a first visit, since only the delayed reveal sets it; the
    // wind then plays with that reveal.
    WasBuilderShown() ? PlayWind() : AnnounceFirstVisit();
}

void CustomBuilderService::AnnounceFirstVisit() {
    const auto popups = General::Services::GetRequiredService<IUiManager>()->PopupManager();
    // The popup may not be available. The impact below is scheduled either way.
    if (const auto popup = popups->Show<Kestro::Gui::UiAnnouncerPopup>(UiPopupType::Common, "show_anouncer")) {
        const auto levels = Kestro::Services::DataHub::Instance()->Levels();
        const auto picture = levels->GetStartLevelAnnouncer(Drennick::Pipes::LevelContentType::Builder);
        popup->SetLabel(picture, announcerDelay, announcerStay, true, true);
    }
    Scheduler::Instance()->CallMethodWithDelay(this, {this, PlayMediumImpact}, announcerDelay);
}

void CustomBuilderService::Exit() {
    // A pending first item must not open a builder that has been closed.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    // The mode is ended before anything new starts, and its value is kept for the choice below and
    // for Close.
    const BuilderMode finishedMode = EndMode();
    if (finishedMode == BuilderMode::NewUnlock) {
        // After a new unlock, another unlock goes first, then free look if decor is available; the
        // builder closes only when neither applies. Any other mode goes straight to closing.
        if (TryShowUnlock(false)) return;
        if (DecorService()->HaveAvailableToUnlock()) return StartFreeLook(true);
    }
    const auto close = [this, finishedMode] {
        // Saved when the callback runs, so it reflects the decor that is available at closing
        // time.
        CustomPlayerPrefs::SetBool(PrefsKeys::Decor::IsNewObjects, DecorService()->HaveAvailableToUnlock());
        Close(finishedMode);
    };
    CustomFade::Instance()->FadeInOut(CustomFade::FadeType::WaveFade, {this, close});
}

}  // namespace Modules::UiKit::Builder
