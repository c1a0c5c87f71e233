/*
 * Declares the wheel screen and the state that its spins and refreshes share. The steps of a spin,
 * a refresh and a closing are virtual, so a subclass can replace one step while the others go on
 * calling it; loading, saving and claiming are private. Prizes live in currentRewards as shared
 * slots that the elements also hold, so a slot marked as claimed changes for both. Collectibles
 * are also written to the player prefs, under RewardsJsonKey.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "framework/contracts/sound.h"
#include "rewards/roulette/roulette_data.h"
#include "rewards/roulette/roulette_element.h"
#include "ui/core/ui_base_item.h"
#include "ui/sound/ui_sound_settings.h"
#include "ui/widgets/ads/single_rewarded_video_button.h"
#include "ui/widgets/buttons/click_listeners.h"
#include "ui/widgets/money/money_widget.h"

namespace Modules::General {
class SchedulerTask;
}  // namespace Modules::General

namespace Kestro::Gui {

class IPopupUnlockSettings;

/// The wheel of fortune: fresh prizes and a free spin every interval, and more spins for a video.
class RouletteScreen : public Modules::UiKit::UiScreen {
public:
    static constexpr const char* RewardsJsonKey = "roulette_rewards_json";
    // The pool key adds the collectible's own index, so wheel slot 4 draws under roulette_0.
    static constexpr const char* RewardsPoolMetaPrefix = "roulette_";
    static constexpr int SlotNumberForItemReward = 4;  ///< The first slot that holds a collectible.
    // Pads each part to two digits: 7, 5 and 9 give 07:05:09.
    static constexpr const char* TimerMask = "{0:02}:{1:02}:{2:02}";

    /// The saved form of a collectible's slot.
    struct RouletteRewardData {
        std::string id;
        // Stored with the id, but at loading the rewards pool decides again whether the slot is
        // open.
        bool isActive = true;

        AUTHORED_RECORD(RouletteRewardData, id, isActive);
    };

    void Initialize(const Modules::UiKit::ScreenSettings& screenSettings,
                    const Modules::UiKit::StateEvents& stateEvents) override;

    const std::vector<RouletteSlot>& CurrentRewards() const { return currentRewards; }
    bool IsInIdle() const { return isInIdle; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    virtual void SetReward(const std::vector<RouletteSlot>& rouletteRewards);
    virtual void RefreshVisual();
    // The reason is ads after a video and free from the free button; the body does not read it.
    virtual void Spin(const std::string& reason);
    virtual void HideSpinButtons();
    virtual void RefreshSpinButtons();
    /// Reports a won prize by its id; nothing here.
    virtual void SendReward(const std::string& /*id*/) {}
    virtual void ApplyRewards(const RouletteSlot& container);
    virtual void CreatePopupUnlock(const std::shared_ptr<IPopupUnlockSettings>& settings);
    virtual Sequence PlaySpinAnimation(float angle, float duration);
    virtual Sequence PlaySpinEffect(float duration);
    virtual void Hide();
    virtual void RefreshRouletteItems();
    virtual void SetUpdateTimer();
    virtual void CloseButton_OnClicked();
    virtual void RewardedVideoButton_OnRewardedVideoButtonShow(Modules::UiKit::AdActionResultType result);
    virtual void FreeSpinButton_OnClicked() { Spin("free"); }

    const RouletteData& Data() const { return *rouletteData; }

private:
    std::vector<RouletteSlot> GetRouletteRewards(bool refresh);
    std::vector<RouletteSlot> LoadRewards();
    void SaveRewards();
    void ClaimReward(const RouletteSlot& container);
    void DisposeSpinSound();
    Ref<Modules::General::ISoundManager> SoundManager();

    Ref<Transform> rotateTransform;
    Ref<ParticleSystem> spinEffect;
    std::shared_ptr<RouletteData> rouletteData;
    Ref<Modules::UiKit::MoneyWidget> moneyWidget;
    Ref<SceneObject> reloadTimer;
    Ref<Text> timeForNextRefreshText;
    Ref<Button> closeButton;
    Ref<Modules::UiKit::SingleRewardedVideoButton> rewardedVideoButton;
    Ref<Button> freeSpinButton;
    // In wheel order, because an element's index gives the angle to stop at. There must be as many
    // as there are slots, or SetReward throws.
    std::vector<Ref<RouletteElement>> elements;
    Modules::UiKit::SoundSettings spinSound;
    Modules::UiKit::SoundSettings screenEnterSound;
    Modules::UiKit::SoundSettings rewardGetSound;
    Modules::UiKit::SoundSettings flyingCollectSound;

    std::vector<RouletteSlot> currentRewards;
    // Kept after a spin so that the next one can switch off its win effect.
    Ref<RouletteElement> lastWinElement;
    // Raised by the scheduled call and acted on in OnFrame once the wheel is idle.
    bool shouldUpdateRoulette = false;
    bool canUpdateTimer = false;
    bool isInIdle = false;
    Ref<Modules::General::ISoundManager> soundManager;
    Modules::General::SoundHandle spinSoundWrapper;
    // Null until Initialize, which throws if the given settings are not roulette settings.
    std::shared_ptr<IRouletteSettings> settings;
    Modules::UiKit::ClickListeners clicks;
    std::shared_ptr<Modules::General::SchedulerTask> updateTimer;  ///< The one refresh call that is waiting.

    AUTHORED_FIELDS(RouletteScreen, UiScreen, rotateTransform, spinEffect, rouletteData, moneyWidget, reloadTimer,
                    timeForNextRefreshText, closeButton, rewardedVideoButton, freeSpinButton, elements, spinSound,
                    screenEnterSound, rewardGetSound, flyingCollectSound);
};

}  // namespace Kestro::Gui
