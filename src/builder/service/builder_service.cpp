/*
 * Runs a builder visit from opening to exit: it creates the service and the scene on demand,
 * chooses between free unlocks and free look, and handles the tutorial and the closing. An unlock
 * is tried first; Exit then tries the next one, goes over to free look if decor is available and
 * the settings ask for it, and otherwise closes. The visit's state lies in startMode,
 * activeBuilder and the active sequence, while the event hubs carry requests to the other parts.
 */
#include "builder/service/builder_service.h"

#include "builder/cameras/builder_camera_controller.h"
#include "builder/cameras/builder_free_look_camera_controller.h"
#include "builder/data/builder_data.h"
#include "builder/items/item_group.h"
#include "builder/scene/builder_controller.h"
#include "builder/scene/location_controller.h"
#include "builder/sequences/builder_sequence.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/services.h"
#include "ui/core/ui_manager.h"

namespace Modules::UiKit::Builder {

using General::CustomPlayerPrefs;

namespace {

struct Access {
    Ref<BuilderService> serviceTemplate;
    Ref<BuilderService> instance;
};

Ref<IUiManager> Ui() {
    return General::Services::GetRequiredService<IUiManager>();
}

void ShowBuilderScreen() {
    Ui()->ScreenManager()->HideCurrentAndShow(UiScreenType::Builder, "close", "unlock");
}

}  // namespace

Ref<BuilderService> BuilderService::Template() {
    return Slot<Access>().serviceTemplate;
}

void BuilderService::SetTemplate(const Ref<BuilderService>& value) {
    Slot<Access>().serviceTemplate = value;
}

Ref<IBuilderService> BuilderService::Service() {
    Ref<BuilderService>& instance = Slot<Access>().instance;
    // While the application quits no new service is made, so callers can get null then.
    if (!instance && !Runtime::Current().IsQuitting()) instance = Instantiate(Template());
    return instance;
}

void BuilderService::Dispose() {
    // The slot is emptied before the destruction, so a call to Service during it does not get the
    // dying instance.
    if (const Ref<BuilderService> old = std::exchange(Slot<Access>().instance, nullptr)) Destroy(old->GetObject());
}

void BuilderService::OnCreated() {
    events.BuilderShowed.Add(this, &BuilderService::BuilderEvents_OnBuilderShowed);
    events.HidePreparing.Add(this, &BuilderService::BuilderEvents_HidePreparing);
}

void BuilderService::OnDestroyed() {
    events.Unsubscribe(this);
    decorService.StopListeningSubscriptionRequests();
}

const IBuilderSettings& BuilderService::Settings() const {
    if (!settings) throw NullReferenceError("The builder has not been given its settings");
    return *settings;
}

int BuilderService::AvailableFreeBuildingsCount() const {
    return CustomPlayerPrefs::GetInt(AvailableFreeBuildingsPrefsKey);
}

void BuilderService::SetAvailableFreeBuildingsCount(int count) {
    CustomPlayerPrefs::SetInt(AvailableFreeBuildingsPrefsKey, count);
}

Ref<BuilderController> BuilderService::GetBuilderController() {
    if (!activeBuilder) activeBuilder = CreateBuilder();
    return activeBuilder;
}

Ref<BuilderController> BuilderService::CreateBuilder() {
    decorService.StartListeningSubscriptionRequests();
    const Ref<BuilderController> builder = Instantiate(GetBuilderTemplate(), Settings().Root());
    for (const std::string& id : BuilderData::Instance()->LocationIds()) {
        const Ref<LocationController> location = builder->FindLocationController(id);
        // Restores saved progress: the lock state comes first, then the unlocked items appear
        // without animation, through a lookup from item id to variant id.
        location->InitializeLockedState(!unlockService.IsLocationUnlocked(id));
        location->ShowUnlockedItemsImmediately(
            [this](const std::string& itemId) { return unlockService.GetUnlockedVariantId(itemId); });
    }
    builder->GetObject()->AddComponent<BuilderCameraController>();
    builder->GetObject()->AddComponent<BuilderFreeLookCameraController>();
    // Left inactive, so that ActivateBuilder can tell a fresh scene from one already on show.
    builder->GetObject()->SetActive(false);
    return builder;
}

Ref<LocationController> BuilderService::GetFirstLocation() {
    return GetBuilderController()->HomeLocation();
}

bool BuilderService::IsBuilderActive() const {
    return activeBuilder && activeBuilder->GetObject()->ActiveSelf();
}

bool BuilderService::ActivateBuilder() {
    const bool wasActive = IsBuilderActive();
    GetBuilderController()->GetObject()->SetActive(true);
    return wasActive;
}

void BuilderService::JumpCameraTo(const Ref<LocationController>& location) {
    events.ImmediateCameraMove(CameraAnchorInfo::CreateWithTransform(location->CameraAnchor()));
}

bool BuilderService::TryShowUnlock(bool showFreeLookIfFailed) {
    DisposeActiveSequence();
    if (HasFreeUnlock()) {
        // Read before the attempts, since they may activate the builder themselves.
        const bool wasActive = IsBuilderActive();
        // At most one reveal starts: a trophy goes before a location, and a location before an
        // item.
        const bool hasStarted = TryShowNewTrophyUnlock() || TryShowNewLocationUnlock() || TryShowNewItemUnlock();
        if (hasStarted && HasFreeUnlock()) {
            startMode = BuilderMode::NewUnlock;
            // The screen is up already when Exit chains one unlock to the next.
            if (wasActive) return true;
            ShowBuilderScreen();
            events.ShowBuilder();
            return true;
        }
        // Either nothing could start or no free unlock is left, so leftovers are dropped rather
        // than tried again at the next call.
        ClearFreeUnlocks();
    }
    if (showFreeLookIfFailed) StartFreeLook(false);
    return false;
}

void BuilderService::StartFreeLook(bool keepCameraPosition) {
    AssertNoneStartMode();
    startMode = BuilderMode::FreeLook;
    ActivateFreeLookModeAndWaitForExit();
    const Ref<LocationController> home = GetFirstLocation();
    // Exit keeps the camera where the last unlock left it, instead of jumping home.
    if (!keepCameraPosition) JumpCameraTo(home);
    ShowBuilderScreen();
    // The requests come after the call that shows the screen, since the hub keeps nothing for a
    // later subscriber.
    events.RequestCloseButton();
    decorEvents.RequestDecorScroll();
    ShowFreeLookTutorialIfNeeded(home->LocationId());
}

void BuilderService::AssertNoneStartMode() const {
    if (startMode != BuilderMode::None) throw InvalidOperationError("The builder is open already");
}

void BuilderService::ActivateFreeLookModeAndWaitForExit() {
    if (!ActivateBuilder()) events.ShowBuilder();
    events.ContinueClicked.Add(this, &BuilderService::BuilderEvents_OnContinueClicked);
    events.CloseClicked.Add(this, &BuilderService::BuilderEvents_OnCloseClicked);
    events.SetCameraFreeLookActive(true);
}

// Leaves startMode alone and asks for a continue button, so it can serve inside a new-unlock visit
// without changing its mode.
void BuilderService::RunFreeLookAndWaitForContinue() {
    ActivateFreeLookModeAndWaitForExit();
    events.RequestContinueButton();
}

void BuilderService::Exit() {
    // The mode must be back at None first, or StartFreeLook below would throw.
    const BuilderMode finishedMode = EndMode();
    if (finishedMode == BuilderMode::NewUnlock) {
        if (TryShowUnlock(false)) return;
        if (decorService.HaveAvailableToUnlock() && Settings().ShouldShowDecorAfterUnlock()) return StartFreeLook(true);
    }
    Close(finishedMode);
}

BuilderMode BuilderService::EndMode() {
    events.ContinueClicked.RemoveAll(this);
    events.CloseClicked.RemoveAll(this);
    events.SetCameraFreeLookActive(false);
    return std::exchange(startMode, BuilderMode::None);
}

void BuilderService::Close(BuilderMode finishedMode) {
    if (IsBuilderActive()) {
        // Clearing the member makes the builder count as inactive while it is destroyed, and the
        // next visit create a new scene.
        Destroy(std::exchange(activeBuilder, nullptr)->GetObject());
        Ui()->Hide(UiScreenType::Builder, "close");
    }
    if (finishedMode == BuilderMode::NewUnlock) events.FinishNewUnlockShow();
    // The scene may be gone by now, so a step's Dispose has to allow for that.
    DisposeActiveSequence();
    events.Exit();
}

void BuilderService::ShowFreeLookTutorialIfNeeded(const std::string& locationId) {
    if (CustomPlayerPrefs::GetBool(TutorialShowedPrefsKey)) return;
    const Ref<LocationController> location = GetBuilderController()->FindLocationController(locationId);
    for (const std::string& itemId : location->GetItemGroupIds()) {
        // An empty variant id means that the item is still locked; the tutorial points at the
        // first one that is not.
        if (unlockService.GetUnlockedVariantId(itemId).empty()) continue;
        return events.RequestFreeLookTutorial(location->FindItemGroup(itemId)->GetTransform());
    }
}

void BuilderService::BuilderEvents_OnBuilderShowed() {
    if (CustomPlayerPrefs::GetBool(TutorialShowedPrefsKey)) return;
    events.ItemUnlocked.Add(this, &BuilderService::BuilderEvents_ItemUnlocked);
    events.CameraZoomedIn.Add(this, &BuilderService::BuilderEvents_CameraZoomedIn);
}

void BuilderService::BuilderEvents_HidePreparing() {
    events.ItemUnlocked.RemoveAll(this);
    events.CameraZoomedIn.RemoveAll(this);
}

void BuilderService::BuilderEvents_ItemUnlocked(const ItemUnlockInfo&) {
    // One request per showing is enough; it points into the home location, wherever the unlocked
    // item lies.
    events.ItemUnlocked.RemoveAll(this);
    ShowFreeLookTutorialIfNeeded(GetFirstLocation()->LocationId());
}

void BuilderService::BuilderEvents_CameraZoomedIn() {
    events.CameraZoomedIn.RemoveAll(this);
    // The tutorial counts as shown once the player zooms in, not when it is requested, so it can
    // be offered again until then.
    CustomPlayerPrefs::SetBool(TutorialShowedPrefsKey, true);
}

}  // namespace Modules::UiKit::Builder
