/*
 * Declares the root behaviour that takes the game from scene creation to its first screen, and
 * that serves as the shared access point for roots, cameras, switches and the screen sequencer.
 * Authored references and switches are kept apart from the state that is filled in while booting.
 * As a registry member it also supplies global values for analytics messages.
 */
#pragma once

#include "analytics/registry/static_container.h"
#include "framework/ioc/disposable.h"
#include "framework/singletons/singleton_behaviour.h"

namespace Engine {
// Declared rather than included, because this header names these types only through Ref and
// shared_ptr; code that uses the objects includes their own headers.
class Camera;
class Canvas;
}  // namespace Engine
namespace Drennick {
class CameraTweener;
}
namespace Kestro::Gui {
class SequencerListener;
}
namespace Modules::Analytics {
class AnalyticsSender;
}
namespace Modules::UiKit {
class ISequencer;
class LoaderScreen;
}  // namespace Modules::UiKit

namespace Kestro::Services {

class ExternalPluginsServicesInitialization;
class NotificationsController;
class ServicesHub;

/// The root of the scene. It boots the game, and holds the roots, cameras and switches that the rest reads.
class GameManager : public Modules::General::SingletonBehaviour<GameManager>,
                    public Ombrik::RegistryMember,
                    public Ombrik::IGameManager {
public:
    // Without authored values, the builder and the menu's meta features are on and the other
    // switches are off.
    struct GameplaySettings {
        bool isMudTurnedOn = false;
        bool isNoFailTurnedOn = false;
        bool isBuilderTurnedOn = true;
        bool shouldSkipLobby = false;
        bool shouldShowMetaFeaturesInMenu = true;

        // A new switch has to be listed here as well in order to be authored.
        AUTHORED_RECORD(GameplaySettings, isMudTurnedOn, isNoFailTurnedOn, isBuilderTurnedOn, shouldSkipLobby,
                        shouldShowMetaFeaturesInMenu);
    };

    const Ref<Transform>& GameRoot() const { return gameRoot; }
    /// Below the screens.
    const Ref<Canvas>& GuiRoot() const { return guiRoot; }
    /// Above the screens and popups.
    const Ref<Canvas>& LateGuiRoot() const { return lateGuiRoot; }
    const Ref<Camera>& GameCamera() const { return gameCamera; }
    const Ref<Camera>& GuiCamera() const { return guiCamera; }
    const Ref<SceneObject>& GameLight() const { return gameLight; }
    // Looked up in the scene by OnCreated, not authored.
    const Ref<Drennick::CameraTweener>& CameraTweener() const { return cameraTweener; }

    bool IsMudTurnedOn() const { return gameplaySettings.isMudTurnedOn; }
    bool IsNoFailTurnedOn() const { return gameplaySettings.isNoFailTurnedOn; }
    bool IsBuilderTurnedOn() const { return gameplaySettings.isBuilderTurnedOn; }
    bool ShouldSkipLobby() const { return gameplaySettings.shouldSkipLobby; }
    bool ShouldShowMetaFeaturesInMenu() const { return gameplaySettings.shouldShowMetaFeaturesInMenu; }

    /// Whether a level has been activated in this run.
    bool WasGameStarted() const { return wasGameStarted; }
    void SetWasGameStarted(bool value) { wasGameStarted = value; }
    // True from the suspend report made at start-up until the next background change, unless the
    // setter alters it.
    bool IsStartApplication() const { return isStartApplication; }
    void SetIsStartApplication(bool value) { isStartApplication = value; }
    /// Unset until the start-up queue has completed.
    Ref<Modules::UiKit::ISequencer> Sequencer() const;
    // Unset until StartFlow builds it, unless the setter supplies one.
    const std::shared_ptr<Gui::SequencerListener>& SequencerListener() const { return sequencerListener; }
    void SetSequencerListener(std::shared_ptr<Gui::SequencerListener> value) { sequencerListener = std::move(value); }

    /// Switches the game camera on, at its base size.
    void SetDefaultValues();
    /// At the end of the current frame, despite its name.
    void CallInNextFrame(Callback<> callback);

    // Gives soft_balance, level_count and playtime. It reads servicesHub, so it must not be called
    // before OnCreated.
    Modules::Analytics::BoxedMap GetGlobalParameters(const Ombrik::MessageParameters& parameters = {}) override;
    Ombrik::StaticType GetStaticType() const override { return Ombrik::StaticType::GameManager; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void OnServicesInitialized();
    Task HideLoaderOnFirstScreen();
    void StartGame();
    void RequestTechData();
    void StartFlow();
    void ZoApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground);
    // `isStart` marks the call made once the services are ready; calls from the background event
    // pass false.
    void CheckSuspendEvent(bool isEnteredBackground, bool isStart);

    // The authored group, as listed in AUTHORED_FIELDS below; the fields after
    // servicesInitialization are filled at run time.
    GameplaySettings gameplaySettings;
    Ref<Transform> gameRoot;
    Ref<Canvas> guiRoot;
    Ref<Canvas> lateGuiRoot;
    Ref<Camera> gameCamera;
    Ref<Camera> guiCamera;
    Ref<SceneObject> gameLight;
    Ref<Modules::UiKit::LoaderScreen> loaderScreen;
    Ref<Modules::Analytics::AnalyticsSender> analyticsSender;
    Ref<ExternalPluginsServicesInitialization> servicesInitialization;

    Ref<ServicesHub> servicesHub;
    Ref<Drennick::CameraTweener> cameraTweener;
    // Holds the level popup controller, which is disposed of in OnDestroyed.
    Modules::Arbel::CompositeDisposable compositeDisposable;
    std::shared_ptr<NotificationsController> notificationsController;
    // Declared before the listener that is built on it, so the listener's pointer is released
    // first on destruction.
    std::shared_ptr<Modules::UiKit::ISequencer> sequencer;
    std::shared_ptr<Gui::SequencerListener> sequencerListener;
    // Changed only through its setter; nothing in this class resets it.
    bool wasGameStarted = false;
    bool isStartApplication = false;

    AUTHORED_FIELDS(GameManager, SingletonBehaviour<GameManager>, gameplaySettings, gameRoot, guiRoot, lateGuiRoot,
                    gameCamera, guiCamera, gameLight, loaderScreen, analyticsSender, servicesInitialization);
};

}  // namespace Kestro::Services
