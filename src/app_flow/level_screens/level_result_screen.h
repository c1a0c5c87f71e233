/*
 * Declares the result screen of a level together with the parts of a single star. The authored
 * fields hold the layout and timing, while the unlisted ones hold the state of one showing and are
 * set afresh by Initialize. Skip and video both end in Collect, with hasCollected as the guard
 * they share.
 */
#pragma once

#include "app_flow/level_screens/level_result_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "ui/core/ui_base_item.h"
#include "ui/sound/ui_sound_settings.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"
#include "ui/widgets/money/money_widget.h"

namespace Kestro::Gui {

// The back fades in for each star; the icon pops if the star is earned, and the particle plays at
// the end of that pop.
struct LevelCompleteStar {
    Ref<Image> back;
    Ref<Image> icon;
    Ref<ParticleSystem> particle;

    AUTHORED_RECORD(LevelCompleteStar, back, icon, particle);
};

/// Shows a won level's stars, and pays its coins: plain, or multiplied for a video.
class LevelResultScreen : public Modules::UiKit::UiScreen {
public:
    // Throws ArgumentError unless the settings are LevelResultSettings.
    void Initialize(const Modules::UiKit::ScreenSettings& settings,
                    const Modules::UiKit::StateEvents& stateEvents) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnShow() override;
    void OnHide() override;

    void ShowAmounts();
    void PlayIntro();
    void HideStars();
    void SetStars();
    void AddStarPop(const Sequence& sequence, const LevelCompleteStar& star, float time);
    void SpawnGhost(const Ref<Image>& icon);
    void ShowNoThanks();

    void OnVideoResult(Modules::General::RewardedVideoShowingAdsState, Modules::General::AdActionResultType result,
                       float);
    void Collect();
    // Reads the live balance, so it is right both before and after the coins are credited.
    void ShowBalance() { moneyWidget->SetValueWithBounce(_settings->GetCurrency()); }

    Ref<SceneObject> bonusLevelBackground;
    std::vector<LevelCompleteStar> stars;
    Curve starsScaleCurve;
    // The unit for all star timing, in seconds: the pop takes all of it, the shrink half and the
    // back's fade 0.7 of it.
    float starsAnimationDuration = 0.3f;
    // Added once per star, so later stars pop later.
    float starsAnimationTimeOffset = 0.1f;
    Ref<Modules::UiKit::CompositeRewardedVideoButton> coinsRewardedButton;
    Ref<SceneObject> coinsRewardedButtonObject;
    Ref<CanvasGroup> coinsRewardButtonGroup;
    float buttonShowHideDelay = 0.2f;
    Ref<Text> moneyRewardMultiplierLabel;
    Ref<Text> coinsFreeCount;
    // Chooses between the extra coins as an amount and a plain "x3" on the video button;
    // coinsFreeCount is written only for the former.
    bool showValuesOnButtons = false;
    std::vector<Ref<ParticleSystem>> startParticles;
    Ref<ParticleSystem> rewardParticle;
    Modules::UiKit::SoundSettings fireworks;
    Modules::UiKit::SoundSettings confettiDropSound;
    Ref<Modules::UiKit::MoneyWidget> moneyWidget;
    Ref<Transform> moneyRewardComponent;
    Ref<Text> moneyRewardLabel;
    // Seconds from collecting to the wave that closes the screen.
    float screenHideDelay = 1;
    Ref<Transform> headerText;
    Curve headerScaleCurve;
    Ref<Transform> rewardsContainer;

    std::shared_ptr<LevelResultSettings> _settings;
    // Set by a successful video even if the multiplier adds no coins; it decides which action the
    // exit event reports.
    bool _hasWatchedAds = false;
    bool hasCollected = false;
    // Running total for the log: the base reward, plus the extra after a video.
    int _coinsRewardAmount = 0;

    AUTHORED_FIELDS(LevelResultScreen, UiScreen, bonusLevelBackground, stars, starsScaleCurve, starsAnimationDuration,
                    starsAnimationTimeOffset, coinsRewardedButton, coinsRewardedButtonObject, coinsRewardButtonGroup,
                    buttonShowHideDelay, moneyRewardMultiplierLabel, coinsFreeCount, showValuesOnButtons,
                    startParticles, rewardParticle, fireworks, confettiDropSound, moneyWidget, moneyRewardComponent,
                    moneyRewardLabel, screenHideDelay, headerText, headerScaleCurve, rewardsContainer);
};

}  // namespace Kestro::Gui
