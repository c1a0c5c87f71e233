/*
 * Plays the result of a won level and pays its coins once. Initialize resets the view and starts
 * the intro, which leads to the stars and then to the reward buttons. A skip press goes straight
 * to Collect, while a successful video first pays the extra coins and then joins the same path.
 * Collect credits the base reward, starts the money flight and schedules the close. Tweens owned
 * by the screen end when it is deactivated.
 */
#include "app_flow/level_screens/level_result_screen.h"

#include "advertising/buttons/custom_reward_video_buttons.h"
#include "app_flow/flow_services.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/text/text.h"
#include "puzzle/segments/levels/finish_info.h"
#include "ui/flow/flow_sequencer.h"
#include "ui/widgets/ads/ui_ads_controller.h"
#include "ui/widgets/money/money_format.h"

namespace Kestro::Gui {

using Modules::General::AdActionResultType;

namespace {

constexpr const char* rewardPlacement = "ResultCoinsReward";
constexpr const char* rewardCategory = "finish_level";
constexpr float ghostDuration = 0.7f;

void Restart(const Ref<ParticleSystem>& particles) {
    // Removes particles left from an earlier burst, so the replay starts empty.
    particles->Clear();
    particles->Play();
}

}  // namespace

void LevelResultScreen::OnActivated() {
    UiScreen::OnActivated();
    coinsRewardedButton->OnRewardedVideoButtonShow.Add(this, &LevelResultScreen::OnVideoResult);
    coinsRewardedButton->OnSkipButtonClick.Add(this, &LevelResultScreen::Collect);
    moneyWidget->OnFlightEnd.Add(this, &LevelResultScreen::ShowBalance);
}

void LevelResultScreen::OnDeactivated() {
    coinsRewardedButton->OnRewardedVideoButtonShow.RemoveAll(this);
    coinsRewardedButton->OnSkipButtonClick.RemoveAll(this);
    moneyWidget->OnFlightEnd.RemoveAll(this);
    // Also cancels a pending delayed close, which would otherwise act on whatever state is current
    // by then.
    Tween::KillByOwner(this);
    UiScreen::OnDeactivated();
}

void LevelResultScreen::OnShow() {
    UiScreen::OnShow();
    Flow::UiAds()->TryShowBeforeResultInterstitial();
}

void LevelResultScreen::OnHide() {
    UiScreen::OnHide();
    Flow::UiAds()->TryShowAfterResultInterstitial();
    // The reward's pulse loops without end, so it has to be stopped here and its scale put back
    // for the next showing.
    Tween::KillByTarget(moneyRewardComponent);
    moneyRewardComponent->SetLocalScale(Vector3(1));
}

void LevelResultScreen::Initialize(const Modules::UiKit::ScreenSettings& settings,
                                   const Modules::UiKit::StateEvents& stateEvents) {
    UiScreen::Initialize(settings, stateEvents);
    _settings = Modules::UiKit::SettingsAs<LevelResultSettings>(settings);
    // The cast gives null for settings of another type; failing here avoids a half-prepared
    // screen.
    if (!_settings) throw ArgumentError("The level's result screen needs its settings");
    _coinsRewardAmount = _settings->CoinsReward;
    _hasWatchedAds = hasCollected = false;

    // The buttons stay invisible until the stars are done and SetStars fades the group in.
    coinsRewardButtonGroup->SetAlpha(0);
    rewardsContainer->SetLocalScale(Vector3(0));
    // CoinsReward includes the coins collected in play. With 100 stored and a reward of 50, 10 of
    // them collected, the widget starts at 110, the label says 40, and collecting brings the
    // balance to 150.
    moneyWidget->Initialize(_settings->GetCurrency() + _settings->CollectedCoins);
    coinsRewardedButton->Initialize(rewardPlacement);
    Flow::Hub()->MusicManager()->SetMusic(Services::MusicState::Result);
    PlayIntro();
    ShowAmounts();
    bonusLevelBackground->SetActive(_settings->LevelFinishInfo->IsBonus);
    moneyRewardComponent->GetObject()->SetActive(true);
    coinsRewardedButtonObject->SetActive(true);
    // Keeps stars from an earlier showing out of sight during the intro.
    HideStars();
    for (const Ref<ParticleSystem>& particles : startParticles) {
        Restart(particles);
        confettiDropSound.Play();
    }
    _settings->OnGetStars(_settings->StarsReward);
}

void LevelResultScreen::ShowAmounts() {
    moneyRewardLabel->SetText(std::to_string(_settings->CoinsReward - _settings->CollectedCoins));
    if (!showValuesOnButtons) {
        return moneyRewardMultiplierLabel->SetText(fmt::format("x{}", _settings->CoinsRewardMultiplier));
    }
    // The same sum that OnVideoResult pays: a reward of 50 with multiplier 3 gives 100 extra.
    const std::string extra =
        MoneyFormat::GetAdditionString(_settings->CoinsReward * (_settings->CoinsRewardMultiplier - 1));
    moneyRewardMultiplierLabel->SetText(extra);
    coinsFreeCount->SetText(extra);
}

void LevelResultScreen::PlayIntro() {
    const auto pulseReward = [this] {
        Tween::Scale(this, moneyRewardComponent, 1.04f, 0.75f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    };
    // The rewards grow from 0.25 s to 0.6 s, and the stars start at that moment. The pulse waits
    // for the whole sequence.
    Tween::NewSequence(this)
        .Append(Tween::Scale(this, headerText, 0, 0.4f).SetEase(headerScaleCurve))
        .Insert(0.25f, Tween::Scale(this, rewardsContainer, 1, 0.35f))
        .InsertCallback(0.6f, [this] { SetStars(); })
        .OnComplete(pulseReward);
}

void LevelResultScreen::HideStars() {
    for (const LevelCompleteStar& star : stars) {
        star.back->SetColor(star.back->GetColor().WithAlpha(0));
        star.icon->GetTransform()->SetLocalScale(Vector3(0));
    }
}

// Every star's back fades in, but only the earned icons pop; the others keep the zero scale set by
// HideStars.
void LevelResultScreen::SetStars() {
    fireworks.Play();
    HideStars();
    const Sequence sequence = Tween::NewSequence(this);
    for (const LevelCompleteStar& star : stars) {
        star.icon->GetObject()->SetActive(true);
        sequence.Insert(0, Tween::Fade(this, star.back, 1, 0.7f * starsAnimationDuration));
    }
    // Keeps the index inside the list if the reward is negative or exceeds the number of stars on
    // the screen.
    const int earned = std::clamp(_settings->StarsReward, 0, static_cast<int>(stars.size()));
    for (int i = 0; i < earned; ++i) {
        // With a duration of 0.3 and an offset of 0.1, the pops start at 0.15, 0.25 and 0.35 s.
        const float time = 0.5f * starsAnimationDuration + starsAnimationTimeOffset * static_cast<float>(i);
        AddStarPop(sequence, stars[static_cast<std::size_t>(i)], time);
    }
    // A press may already have collected the reward during the intro, and the button must then
    // stay off.
    coinsRewardedButton->SetInteractable(!hasCollected);
    sequence.OnComplete([this] {
        // Despite its name, buttonShowHideDelay is the length of this fade, held between 0 and 1
        // second.
        Tween::Fade(this, coinsRewardButtonGroup, 1, std::clamp(buttonShowHideDelay, 0.0f, 1.0f)).OnComplete([this] {
            ShowNoThanks();
        });
        ShowNoThanks();
    });
}

void LevelResultScreen::AddStarPop(const Sequence& sequence, const LevelCompleteStar& star, float time) {
    const Ref<Transform> icon = star.icon->GetTransform();
    // Copies the particle handle, because this runs long after the call that received the star has
    // returned.
    const auto sparkle = [particle = star.particle] {
        Flow::Vibrate(Flow::HapticType::LightImpact);
        particle->Play();
    };
    // Pops are inserted at fixed times and can overlap, while the shrink and the ghost are
    // appended behind what the sequence already holds. The closing interval gives the ghost time
    // to fade before the next appended step.
    sequence
        .Insert(time,
                Tween::Scale(this, icon, 1.32f, starsAnimationDuration).SetEase(starsScaleCurve).OnComplete(sparkle))
        .Append(Tween::Scale(this, icon, 1, 0.5f * starsAnimationDuration))
        .AppendCallback([this, image = star.icon] { SpawnGhost(image); })
        .AppendInterval(ghostDuration);
}

// Leaves a fading, growing copy of the icon behind. The copy owns its tweens, so killing the
// screen's tweens does not stop them, and it is destroyed when they end.
void LevelResultScreen::SpawnGhost(const Ref<Image>& icon) {
    const Ref<Image> ghost = Instantiate(icon, icon->GetTransform()->Parent());
    ghost->SetColor(ghost->GetColor().WithAlpha(0.8f));
    Tween::Fade(ghost, ghost, 0, ghostDuration);
    Tween::Scale(ghost, ghost->GetTransform(), 1.45f, ghostDuration);
    Destroy(ghost->GetObject(), ghostDuration);
}

void LevelResultScreen::ShowNoThanks() {
    // Other kinds of reward button make the cast null and are left alone.
    const auto button = coinsRewardedButton.As<Modules::Advertising::CustomCompositeRewardVideoButton>();
    if (button && !hasCollected) button->ShowNoThanks();
}

void LevelResultScreen::OnVideoResult(Modules::General::RewardedVideoShowingAdsState, AdActionResultType result,
                                      float) {
    // A failed or cancelled video changes nothing, so the player can still skip or try again.
    if (result != AdActionResultType::Success || hasCollected) return;
    _hasWatchedAds = true;
    if (_settings->CoinsRewardMultiplier > 1) {
        const auto logAmount = [this] {
            Log::Info(
                fmt::format("--- coinsRewardAmount {} coinsReward: {}", _coinsRewardAmount, _settings->CoinsReward));
        };
        // Only the part above the base is paid here: for 50 coins at multiplier 3, this pays 100
        // and Collect the other 50. A multiplier of 1 adds nothing, yet Collect still runs.
        const int extra = (_settings->CoinsRewardMultiplier - 1) * _settings->CoinsReward;
        _settings->OnGetCoinsAd(extra, rewardCategory, "bonus_reward_ad");
        logAmount();
        _coinsRewardAmount += extra;
        logAmount();
    }
    Collect();
}

void LevelResultScreen::Collect() {
    // Set before anything is paid, so a skip and a video result cannot both credit the base
    // reward.
    if (std::exchange(hasCollected, true)) return;
    coinsRewardedButton->Cancel();
    coinsRewardedButton->SetInteractable(false);
    Flow::Vibrate(Flow::HapticType::LightImpact);
    _settings->OnGetCoins(_settings->CoinsReward, rewardCategory, "reward");
    Restart(rewardParticle);
    moneyWidget->CreateVisualMoney(moneyRewardComponent);
    // Reads the balance after OnGetCoins has credited it; the end of the money flight refreshes it
    // once more.
    ShowBalance();

    // Gives the money flight time to be seen before the wave covers the screen.
    Tween::DelayedCall(this, screenHideDelay, [this] {
        Flow::BehindWave({this, [] { Flow::Sequencer()->CloseCurrentState(); }});
    });
    Flow::Hub()->GameEventService()->ResultEvents().ResultExit(
        _hasWatchedAds ? Services::ResultAction::GetX2 : Services::ResultAction::Close, *_settings);
}

}  // namespace Kestro::Gui
