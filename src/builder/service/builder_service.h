#pragma once

#include "builder/service/builder_decor_events.h"
#include "builder/service/builder_decor_service.h"
#include "builder/service/builder_events.h"
#include "builder/service/builder_service_access.h"
#include "builder/service/builder_unlock_service.h"
#include "builder/service/prefs_keys.h"
#include "builder/service/trophies_service.h"

namespace Modules::UiKit::Builder {

class BuilderController;
class BuilderSequence;
class LocationController;

/// The spine of the builder: it makes the scene, picks and runs the next reveal, and then hands over to free look.
class BuilderService : public Behaviour, public IBuilderService {
public:
    static constexpr const char* TutorialShowedPrefsKey = PrefsKeys::Builder::FreeLookTutorialShowed;
    static constexpr const char* AvailableFreeBuildingsPrefsKey = PrefsKeys::Builder::AvailableFreeBuildingsCount;

    static Ref<BuilderService> Template();
    static void SetTemplate(const Ref<BuilderService>& value);
    /// The one service, made from the template when there is none; except while the app quits.
    static Ref<IBuilderService> Service();
    /// Ends the service, so that the next visit has a fresh one.
    static void Dispose();

    const IBuilderSettings& Settings() const override;
    Ref<BuilderEvents> Events() override { return &events; }
    Ref<TrophiesService> GetTrophiesService() override { return &trophiesService; }
    Ref<BuilderDecorEvents> DecorEvents() override { return &decorEvents; }
    Ref<BuilderDecorService> DecorService() override { return &decorService; }
    Ref<BuilderUnlockService> UnlockService() override { return &unlockService; }
    BuilderMode Mode() const override { return startMode; }

    void Initialize(std::shared_ptr<IBuilderSettings> value) override { settings = std::move(value); }

    int AvailableFreeBuildingsCount() const;
    void AddFreeUnlock() override { SetAvailableFreeBuildingsCount(AvailableFreeBuildingsCount() + 1); }
    void RemoveFreeUnlock() override { SetAvailableFreeBuildingsCount(AvailableFreeBuildingsCount() - 1); }
    bool HasFreeUnlock() const override { return AvailableFreeBuildingsCount() > 0; }
    void ClearFreeUnlocks() { SetAvailableFreeBuildingsCount(0); }

    bool TryShowUnlock(bool showFreeLookIfFailed) override;
    void StartFreeLook(bool keepCameraPosition) override;
    void HideBuilder() override { Exit(); }

protected:
    using SequencePtr = std::shared_ptr<BuilderSequence>;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnDeactivated() override { BuilderEvents_HidePreparing(); }

    virtual Ref<BuilderController> GetBuilderTemplate() = 0;
    virtual Ref<BuilderController> CreateBuilder();
    /// The scene, made on first use.
    Ref<BuilderController> GetBuilderController();
    virtual Ref<LocationController> GetFirstLocation();
    virtual bool IsBuilderActive() const;

    virtual bool TryShowNewLocationUnlock();
    virtual bool TryShowNewItemUnlock();
    virtual bool TryShowNewTrophyUnlock();
    virtual SequencePtr CreateShowNewItemSequence(const std::string& itemId);
    virtual SequencePtr CreateShowNewLocationSequence(const std::string& locationId);
    virtual SequencePtr CreateShowNewTrophySequence(const std::string& trophyType);
    /// An item's reveal, up to the camera's return to its location.
    SequencePtr CreateItemReveal(const std::string& itemId);
    void RunSequence(SequencePtr sequence);
    virtual void DisposeActiveSequence();

    virtual void RunFreeLookAndWaitForContinue();
    virtual void ActivateFreeLookModeAndWaitForExit();
    virtual void Exit();
    /// Stops free look and gives the mode that has ended.
    BuilderMode EndMode();
    /// Takes down the scene and the screen, and raises `OnExit`.
    void Close(BuilderMode finishedMode);
    virtual void AssertNoneStartMode() const;
    virtual void ShowFreeLookTutorialIfNeeded(const std::string& locationId);

    virtual void BuilderEvents_OnContinueClicked() { Exit(); }
    virtual void BuilderEvents_OnCloseClicked() { Exit(); }
    virtual void BuilderEvents_OnBuilderShowed();
    virtual void BuilderEvents_HidePreparing();
    virtual void BuilderEvents_ItemUnlocked(const ItemUnlockInfo& info);
    virtual void BuilderEvents_CameraZoomedIn();

private:
    void SetAvailableFreeBuildingsCount(int count);
    /// Activates the scene, and tells whether it was active before.
    bool ActivateBuilder();
    void JumpCameraTo(const Ref<LocationController>& location);
    void AddHandOverToFreeLook(BuilderSequence& sequence);

    SequencePtr builderSequence;
    BuilderMode startMode = BuilderMode::None;
    std::shared_ptr<IBuilderSettings> settings;
    Ref<BuilderController> activeBuilder;
    BuilderEvents events;
    TrophiesService trophiesService;
    BuilderDecorEvents decorEvents;
    BuilderDecorService decorService{this};
    BuilderUnlockService unlockService;

    AUTHORED_FIELDS(BuilderService, Behaviour);
};

}  // namespace Modules::UiKit::Builder
