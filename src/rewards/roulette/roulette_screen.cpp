/*
 * Runs the prize wheel from opening to payout. Initialize brings the stored start time up to date,
 * then either draws new prizes or rebuilds the saved ones, and SetReward lays them out so that a
 * slot has the same position in currentRewards and in elements. Spin chooses the winner before the
 * wheel moves; the animation ends on it, and its callbacks apply the prize and give control back.
 * isInIdle is false during that time, which holds back the close button and prize refreshes.
 */
#include "rewards/roulette/roulette_screen.h"

#include "engine/particles/particle_system.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/scheduler/scheduler.h"
#include "framework/services.h"
#include "rewards/pool/content_database.h"
#include "rewards/pool/rewards_pool.h"
#include "rewards/roulette/roulette_element.h"
#include "rewards/roulette/roulette_service.h"
#include "rewards/roulette/roulette_util.h"
#include "rewards/unlock/ui_popup_unlock.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/money/money_widget.h"

namespace Kestro::Gui {

using Modules::General::CustomPlayerPrefs;
using Modules::UiKit::AdActionResultType;

void RouletteScreen::OnActivated() {
    UiScreen::OnActivated();
    clicks.Add(closeButton, {this, &RouletteScreen::CloseButton_OnClicked});
    clicks.Add(freeSpinButton, {this, &RouletteScreen::FreeSpinButton_OnClicked});
    rewardedVideoButton->OnRewardedVideoShown.Add(this, &RouletteScreen::RewardedVideoButton_OnRewardedVideoButtonShow);
}

void RouletteScreen::OnDeactivated() {
    UiScreen::OnDeactivated();
    DisposeSpinSound();
    clicks.Clear();
    rewardedVideoButton->OnRewardedVideoShown.Remove(this,
                                                     &RouletteScreen::RewardedVideoButton_OnRewardedVideoButtonShow);
}

void RouletteScreen::Initialize(const Modules::UiKit::ScreenSettings& screenSettings,
                                const Modules::UiKit::StateEvents& stateEvents) {
    UiScreen::Initialize(screenSettings, stateEvents);
    settings = Modules::UiKit::SettingsAs<IRouletteSettings>(screenSettings);
    if (!settings) throw InvalidOperationError("Specified cast is not valid: the roulette needs roulette settings");

    rewardedVideoButton->Initialize(settings->Placement());
    spinEffect->Stop();
    moneyWidget->Initialize(settings->GetCurrency());
    screenEnterSound.Play();

    // Comes before ShouldUpdateRewards is read, because moving the start time raises that stored
    // flag.
    RouletteService::UpdateTimerStartTime(settings->RouletteUpdateInterval());
    // The start time has just been brought up to date, so a refresh that was due is already known.
    shouldUpdateRoulette = false;
    if (RouletteService::ShouldUpdateRewards()) {
        RefreshRouletteItems();
    } else {
        RefreshSpinButtons();
        SetReward(GetRouletteRewards(false));
    }
    canUpdateTimer = true;
    isInIdle = true;
    SetUpdateTimer();
}

void RouletteScreen::OnFrame() {
    // settings is null until Initialize, and Hide clears canUpdateTimer so that the countdown
    // stops.
    if (!canUpdateTimer || !settings) return;
    const TimeSpan left = RouletteService::TimeLeft(settings->RouletteUpdateInterval());
    timeForNextRefreshText->SetText(RouletteUtil::ToTotalHHMMSS(left, TimerMask));
    // A refresh that falls due during a spin waits here until the wheel is idle, so the slots do
    // not change under the chosen winner.
    if (isInIdle && shouldUpdateRoulette) RefreshRouletteItems();
}

// Builds one container per configured slot. The first four take their rewards from the settings;
// index 4 is collectible 0, index 5 collectible 1. Without refresh, saved collectibles are matched
// by position and the pool fills the places left over; with refresh, nothing saved is used.
std::vector<RouletteSlot> RouletteScreen::GetRouletteRewards(bool refresh) {
    const std::vector<RouletteSlot> saved = refresh ? std::vector<RouletteSlot>{} : LoadRewards();
    const std::vector<RouletteRewardContainer> slots = settings->RouletteRewardContainers();
    std::vector<RouletteSlot> rewards;
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
        auto container = std::make_shared<RouletteRewardContainer>(slots[static_cast<std::size_t>(index)].weight);
        const int itemSlot = index - SlotNumberForItemReward;
        if (itemSlot < 0) {
            container->reward = settings->GetRewardForSlot(index);
        } else if (static_cast<std::size_t>(itemSlot) < saved.size()) {
            container->reward = saved[static_cast<std::size_t>(itemSlot)]->reward;
            // Ownership is asked of the pool again, so a collectible received since the save comes
            // back as claimed.
            container->isActive = !RewardsPool::Service()->IsReceived(container->reward->Id);
        } else {
            container->reward = Reward::CreateFromPool(RewardsPoolMetaPrefix + std::to_string(itemSlot),
                                                       settings->GetRewardPoolListsSlot(itemSlot), refresh, true);
        }
        // The pool gave no reward, so the settings supply one for the full slot index, not for
        // itemSlot.
        if (!container->reward) container->reward = settings->GetRewardForSlot(index);
        rewards.push_back(std::move(container));
    }
    return rewards;
}

std::vector<RouletteSlot> RouletteScreen::LoadRewards() {
    std::vector<RouletteSlot> loaded;
    if (!CustomPlayerPrefs::HasKey(RewardsJsonKey)) return loaded;
    for (const RouletteRewardData& data : RouletteUtil::ReadStoredList<RouletteRewardData>(RewardsJsonKey)) {
        const std::shared_ptr<IContentItem> item = IContentDatabase::Service()->Get(data.id);
        if (!item) continue;
        // Weight 0 has no effect on the draw, because GetRouletteRewards copies only the reward
        // into a container with the configured weight.
        auto container = std::make_shared<RouletteRewardContainer>(0);
        container->isActive = data.isActive;
        container->reward = Reward::CreateFromContentItem(item);
        loaded.push_back(std::move(container));
    }
    return loaded;
}

// Arranges the slots by amount, then currency and content in turn, starting with currency. Coins
// 10, 20 and 30 with one skin become 10, skin, 20, 30, since the wanted kind keeps switching after
// the other has run out.
void RouletteScreen::SetReward(const std::vector<RouletteSlot>& rouletteRewards) {
    std::vector<RouletteSlot> remaining = rouletteRewards;
    std::ranges::stable_sort(remaining, {}, [](const RouletteSlot& slot) { return slot->reward->Amount; });
    currentRewards.clear();
    RewardType wanted = RewardType::Currency;
    while (!remaining.empty()) {
        const auto found =
            std::ranges::find(remaining, wanted, [](const RouletteSlot& slot) { return slot->reward->Type; });
        if (found != remaining.end()) {
            currentRewards.push_back(*found);
            remaining.erase(found);
        }
        wanted = wanted == RewardType::Currency ? RewardType::Content : RewardType::Currency;
    }
    if (elements.size() != currentRewards.size())
        throw InvalidOperationError(
            fmt::format("The wheel has {} elements for {} slots", elements.size(), currentRewards.size()));
    for (std::size_t index = 0; index < elements.size(); ++index) elements[index]->Initialize(currentRewards[index]);
    SaveRewards();
    RefreshVisual();
}

// Only collectibles are stored; the first four slots are read from the settings again at each
// opening.
void RouletteScreen::SaveRewards() {
    std::vector<RouletteRewardData> saved;
    for (const RouletteSlot& slot : currentRewards) {
        if (slot->reward->Type == RewardType::Content) saved.push_back({slot->reward->Id, slot->isActive});
    }
    CustomPlayerPrefs::SetObjectValue(RewardsJsonKey, saved);
}

void RouletteScreen::RefreshVisual() {
    for (std::size_t index = 0; index < elements.size(); ++index) {
        elements[index]->RefreshVisual();
        elements[index]->SetBackColor(rouletteData->FindSegmentColor(index));
    }
}

void RouletteScreen::RefreshRouletteItems() {
    shouldUpdateRoulette = false;
    RouletteService::SetRouletteStartTime(DateTime::Now());
    // SetRouletteStartTime has just raised this flag; lowering it afterwards keeps the next
    // opening from drawing again.
    RouletteService::SetShouldUpdateRewards(false);
    SetUpdateTimer();
    RefreshSpinButtons();
    SetReward(GetRouletteRewards(true));
    if (!settings->IsRewardOrderReserved()) return;
    std::vector<RewardPtr> rewards;
    for (const RouletteSlot& slot : currentRewards) rewards.push_back(slot->reward);
    // Worked out after SetReward, because Spin reads the stored numbers as positions in the
    // arranged currentRewards.
    RouletteService::SetSpinsOrder(settings->GetRewardOrder(rewards));
}

void RouletteScreen::SetUpdateTimer() {
    const auto scheduler = Modules::General::Scheduler::Instance();
    // One refresh call at a time: an older one would come too early.
    if (updateTimer) scheduler->UnscheduleTask(std::exchange(updateTimer, nullptr));
    const TimeSpan left = RouletteService::TimeLeft(settings->RouletteUpdateInterval());
    // Whole seconds, rounded down and never negative: 90.7 seconds left gives a delay of 90, an
    // overdue refresh gives 0.
    const auto seconds = static_cast<float>(std::max<std::int64_t>(left.ticks / TimeSpan::ticksPerSecond, 0));
    updateTimer = scheduler->CallMethodWithDelay(this, {this, [this] { shouldUpdateRoulette = true; }}, seconds, true);
}

void RouletteScreen::RefreshSpinButtons() {
    const bool isFree = RouletteService::IsFreeSpinAvailable();
    RouletteUtil::SetObjectActive(freeSpinButton->GetObject(), isFree);
    RouletteUtil::SetObjectActive(rewardedVideoButton->GetObject(), !isFree);
    RouletteUtil::SetObjectActive(reloadTimer, !isFree);
}

void RouletteScreen::HideSpinButtons() {
    RouletteUtil::SetObjectActive(freeSpinButton->GetObject(), false);
    RouletteUtil::SetObjectActive(rewardedVideoButton->GetObject(), false);
    RouletteUtil::SetObjectActive(reloadTimer, true);
}

void RouletteScreen::RewardedVideoButton_OnRewardedVideoButtonShow(AdActionResultType result) {
    if (result == AdActionResultType::Success) Spin("ads");
}

void RouletteScreen::Spin(const std::string&) {
    isInIdle = false;
    HideSpinButtons();
    if (lastWinElement) lastWinElement->HideWinEffect();
    DisposeSpinSound();
    if (const auto sounds = SoundManager(); sounds && !spinSound.soundKey.empty()) {
        spinSoundWrapper =
            sounds->AddSoundAndPlay(spinSound.soundKey, spinSound.soundClip,
                                    {this, [this](Modules::General::SoundHandle) { spinSoundWrapper = nullptr; }});
    }
    flyingCollectSound.Play();

    std::vector<RouletteSlot> candidates;
    // Claimed collectibles are left out, so they cannot be won twice.
    std::ranges::copy_if(currentRewards, std::back_inserter(candidates), &RouletteRewardContainer::isActive);
    RouletteSlot winner;
    const std::vector<int> order = RouletteService::SpinsOrder();
    const int spins = RouletteService::SpinsCount();
    // With a reserved order of 3, 0, 5 and a spin count of 2, this spin aims at position 5. If the
    // order is used up, the position lies outside the wheel or that slot is claimed, winner stays
    // empty and the weighted draw decides.
    if (settings->IsRewardOrderReserved() && spins >= 0 && spins < static_cast<int>(order.size())) {
        const auto position = static_cast<std::size_t>(order[static_cast<std::size_t>(spins)]);
        if (position < currentRewards.size()) {
            const RewardPtr& ordered = currentRewards[position]->reward;
            const auto found = std::ranges::find(candidates, ordered, &RouletteRewardContainer::reward);
            if (found != candidates.end()) winner = *found;
        }
    }
    if (!winner) winner = rouletteData->GetRandomSpinReward(candidates);

    // SetReward handed each current slot to one element, so the winner's own pointer leads to its
    // segment.
    const auto shown = std::ranges::find(elements, winner, &RouletteElement::RouletteRewardContainer);
    const auto d = static_cast<float>(shown - elements.begin());
    lastWinElement = *shown;
    // The particles stop a second before the wheel does: after 4 of the default 5 seconds.
    PlaySpinEffect(rouletteData->rotateDuration - 1);
    // Stored before the wheel turns, so leaving during the animation does not give the spin back.
    RouletteService::SetIsFreeSpinAvailable(false);
    RouletteService::SetSpinsCount(spins + 1);

    const float segment = rouletteData->anglesLimitForSegment;
    // Aims at the middle of the segment: for index 2 with 45 degree segments and 5 extra turns, 90
    // + 22.5 + 1800 = 1912.5.
    const float angle = segment * d + segment * 0.5f + static_cast<float>(rouletteData->additionalRoundsForSpin) * 360;
    PlaySpinAnimation(angle, rouletteData->rotateDuration)
        .AppendCallback([this, winner] {
            rewardGetSound.Play();
            lastWinElement->ShowWinEffect();
            ApplyRewards(winner);
        })
        .AppendInterval(1)
        .OnComplete([this] {
            // Runs one second after the prize is applied; only now does a won collectible show as
            // claimed and the close button work again.
            RefreshVisual();
            RefreshSpinButtons();
            isInIdle = true;
        });
}

Sequence RouletteScreen::PlaySpinEffect(float duration) {
    Sequence sequence = Tween::NewSequence(this);
    // Hide kills tweens by this id, so the callbacks do not run on a closed screen.
    sequence.SetId(this);
    return sequence.AppendCallback([this] { spinEffect->Play(); }).AppendInterval(duration).AppendCallback([this] {
        spinEffect->Stop();
    });
}

Sequence RouletteScreen::PlaySpinAnimation(float angle, float duration) {
    Sequence sequence = Tween::NewSequence(this);
    sequence.SetId(this);
    sequence.Append(Tween::LocalRotation(this, rotateTransform, {0, 0, angle}, duration, RotateMode::Beyond360)
                        .SetEase(rouletteData->spinCurve));
    return sequence;
}

// Records the win at once but pays it out when the popup closes, through ClaimReward. A
// collectible is marked as received and its slot turned off; a currency slot stays active and can
// be won again.
void RouletteScreen::ApplyRewards(const RouletteSlot& container) {
    const Reward& reward = *container->reward;
    if (reward.Type == RewardType::Content) RewardsPool::Service()->MarkAsReceived(reward.Id);
    auto popup = std::make_shared<PopupUnlockSettings>();
    popup->RewardAmount = reward.Amount;
    popup->RewardObject = reward.PreviewObject();
    if (!popup->RewardObject) popup->RewardSprite = reward.Icon();
    // The slot is captured by value, which keeps it alive even if Hide clears currentRewards
    // first.
    popup->OnScreenHide = {this, [this, container] { ClaimReward(container); }};
    container->isActive = reward.Type == RewardType::Currency;
    SaveRewards();
    CreatePopupUnlock(popup);
}

void RouletteScreen::ClaimReward(const RouletteSlot& container) {
    const RewardPtr reward = container->reward;
    settings->OnRewardClaimed(reward);
    if (reward->Type == RewardType::Content) {
        SendReward(reward->Id);
    } else {
        moneyWidget->SetValueWithBounce(settings->GetCurrency());
        SendReward(fmt::format("soft_{}", reward->Amount));
    }
    // One active slot is enough to keep the wheel open.
    if (std::ranges::none_of(currentRewards, &RouletteRewardContainer::isActive)) Hide();
}

void RouletteScreen::CreatePopupUnlock(const std::shared_ptr<IPopupUnlockSettings>& popupSettings) {
    GetUiManager()->Show(UiPopupUnlock::Key, "unlock_by_roulette", popupSettings);
}

// Stops the countdown and the tweens before the screen is hidden, then tells the settings and
// unloads the content.
void RouletteScreen::Hide() {
    canUpdateTimer = false;
    Tween::KillById(this);
    currentRewards.clear();
    GetUiManager()->Hide(ItemType(), "close");
    settings->OnScreenHide();
    IContentDatabase::Service()->Unload();
}

void RouletteScreen::CloseButton_OnClicked() {
    // Ignored while the wheel turns, so a won prize is applied before this button can close the
    // screen.
    if (isInIdle) Hide();
    rewardedVideoButton->Cancel();
}

void RouletteScreen::DisposeSpinSound() {
    if (spinSoundWrapper && SoundManager()) SoundManager()->Stop(spinSoundWrapper);
    spinSoundWrapper = nullptr;
}

Ref<Modules::General::ISoundManager> RouletteScreen::SoundManager() {
    if (!soundManager) soundManager = Modules::General::Services::SoundManager();
    return soundManager;
}

}  // namespace Kestro::Gui
