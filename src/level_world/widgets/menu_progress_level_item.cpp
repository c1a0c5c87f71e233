/*
 * Drives one item of the menu's level row, from choosing its state and picture to its entrance
 * animation. Initialize gets the state from GetState, applies it through LevelState, schedules
 * PlayEntrance for levels that are not locked, and asks PictureOf for a sprite where the content
 * image stays visible. PlayEntrance ends by switching the idle bounce on for the current level and
 * off for the others. Progress is read from the services at the moment of each call, so
 * ServicesHub must be up before an item is initialized.
 */
#include "level_world/widgets/menu_progress_level_item.h"

#include "app_flow/meta_actions/meta_actions_manager.h"
#include "engine/particles/particle_system.h"
#include "framework/scheduler/scheduler.h"
#include "game_services/boot/game_manager.h"
#include "game_services/data/data_hub.h"
#include "game_services/data/menu_data.h"
#include "game_services/services_hub.h"

namespace Drennick {

namespace {

using Kestro::Gui::MetaActionType;
using Kestro::Services::ServicesHub;
using Pipes::LevelContentType;
using Pipes::SpecialMechanicsType;
using State = MenuProgressLevelItem::LevelState::State;

Ref<Kestro::Services::LevelService> Levels() {
    return ServicesHub::Instance()->LevelService();
}

Ref<Kestro::Services::IPlayerDataService> Player() {
    return ServicesHub::Instance()->PlayerDataService();
}

// When levels are on repeat, Sand alone counts. Otherwise all mechanics except None and Mud do.
bool IsWorthShowing(SpecialMechanicsType mechanic) {
    if (Levels()->AreLevelsOnRepeat()) return mechanic == SpecialMechanicsType::Sand;
    return mechanic != SpecialMechanicsType::None && mechanic != SpecialMechanicsType::Mud;
}

/// What the player meets on the way to that level of the group.
MenuBarMetaMechanicsType MetaFeatureBefore(int levelIndex) {
    using enum MenuBarMetaMechanicsType;
    // With CurrentLevel at 12 and group index 2, the item at index 4 is 2 levels ahead, so
    // previousLevel is 12 + 2 - 1 = 13, the level finished just before it. The current level
    // itself gets None, as its previous level is already behind the player.
    const int levelsAhead = levelIndex - Levels()->CurrentLevelIndexInGroup();
    if (levelsAhead == 0 || !Kestro::Services::GameManager::Instance()->ShouldShowMetaFeaturesInMenu()) return None;
    const int previousLevel = Player()->CurrentLevel() + levelsAhead - 1;
    const auto actions = ServicesHub::Instance()->MetaActionsManager()->GetLevelActions(previousLevel);
    // The order of these tests is the priority when a level has several actions. The pet reward is
    // considered last, if none of the three is present.
    if (std::ranges::count(actions, MetaActionType::Roulette)) return Roulette;
    if (std::ranges::count(actions, MetaActionType::ThreeItemsShop)) return MetaShop;
    if (std::ranges::count(actions, MetaActionType::Building)) return Builder;
    return previousLevel == Kestro::Services::DataHub::Instance()->Menu()->firstPetRewardLevelIndex ? RewardItem : None;
}

}  // namespace

void MenuProgressLevelItem::LevelState::SetState(State state) const {
    // Relies on the order of the State enumerators. None falls outside the range and leaves the
    // objects as they are.
    if (state < State::Done || state > State::Locked) return;
    const bool isDone = state == State::Done || state == State::RecentlyDone;
    contentImage->GetObject()->SetActive(!isDone);
    levelDoneImageBack->SetActive(isDone);
    // RecentlyDone gets the done background but no tick yet, because EnableCheckAnimation brings
    // the tick in later.
    checkImage->SetActive(state == State::Done);
}

void MenuProgressLevelItem::LevelState::StartIdleBounce(bool isBlink, float delay) {
    // Already in the wanted condition: a second start would stack another endless sequence on the
    // same scale.
    if (isBlink == movementSequence.IsActive()) return;
    const Ref<Transform> root = stateRoot->GetTransform();
    if (!isBlink) {
        // The kill can land in the middle of a pulse, so the scale is put back to 1 by hand.
        KillSequence();
        return root->SetLocalScale(Vector3(1));
    }
    const auto bounce = [&] { return Tween::Scale(stateRoot, root, animScale, scaleDuration).SetEase(bounceCurve); };
    movementSequence = Tween::NewSequence(stateRoot);
    movementSequence.AppendInterval(delay).Append(bounce()).Append(bounce()).AppendInterval(0.9f).SetLoops(-1);
}

// Grows the tick from nothing. The flag is saved on completion, so an animation cut short leaves
// the level RecentlyDone and it plays again next time.
void MenuProgressLevelItem::LevelState::EnableCheckAnimation() const {
    checkImage->SetActive(true);
    checkImage->GetTransform()->SetLocalScale(Vector3(0));
    Tween::Scale(stateRoot, checkImage->GetTransform(), 1.0f, 0.4f).SetEase(Ease::OutBack).OnComplete([] {
        Player()->SetWasMenuAnimationShown(true);
    });
}

State MenuProgressLevelItem::GetState(int levelIndex) {
    const int current = Levels()->CurrentLevelIndexInGroup();
    // Must come before the Done test, which would also match. With current at 3 and the animation
    // not yet shown, index 2 is RecentlyDone, 1 is Done, 3 is InProgress and 4 is Locked.
    if (current - levelIndex == 1 && !Player()->WasMenuAnimationShown()) return State::RecentlyDone;
    if (levelIndex < current) return State::Done;
    return levelIndex > current ? State::Locked : State::InProgress;
}

void MenuProgressLevelItem::Initialize(int drawLevelIndexInGroup, int currentLevelIndexInGroup) {
    const State state = GetState(drawLevelIndexInGroup);
    levelState.SetState(state);
    if (state != State::Locked) {
        // Staggers the entrances from left to right. The + 1 avoids dividing by zero on the first
        // level. With current at 2, item 0 waits 0.6 s, item 1 waits 1/3 * 0.65 + 0.6 = 0.82 s,
        // and item 2, in progress, waits 2/3 + 0.6 = 1.27 s.
        const float share =
            static_cast<float>(drawLevelIndexInGroup) / static_cast<float>(currentLevelIndexInGroup + 1);
        const float delay = share * (state == State::InProgress ? 1 : 0.65f) + 0.6f;
        Modules::General::Scheduler::Instance()->CallMethodWithDelay(
            this, {this, [this, state] { PlayEntrance(state); }}, delay);
    }
    // Done items hide their content image, so no sprite is looked up for them.
    if (state == State::InProgress || state == State::Locked) {
        levelState.contentImage->SetSprite(PictureOf(drawLevelIndexInGroup));
    }
}

// The pop lasts 0.15 + 0.35 + 0.25 = 0.75 s before the idle bounce is set. The tick or the
// celebration begins at 0.2 s, just after the item starts to grow.
void MenuProgressLevelItem::PlayEntrance(State state) {
    const bool isNext = state == State::InProgress;
    if (state == State::RecentlyDone) Tween::DelayedCall(this, 0.2f, [this] { levelState.EnableCheckAnimation(); });
    if (isNext) Tween::DelayedCall(this, 0.2f, [this] { Celebrate(); });
    Tween::NewSequence(this)
        .AppendInterval(0.15f)
        .Append(Tween::Scale(this, GetTransform(), isNext ? 1.3f : 1.15f, 0.35f).SetEase(Ease::InOutSine))
        .Append(Tween::Scale(this, GetTransform(), 1.0f, 0.25f).SetEase(Ease::InOutSine))
        .AppendCallback([this, isNext] { levelState.StartIdleBounce(isNext, 0.75f); });
}

void MenuProgressLevelItem::Celebrate() {
    ServicesHub::Instance()->VibrationService()->PlayVibration(Kestro::Services::HapticType::LightImpact);
    if (const auto effect = GetComponentInChildren<ParticleSystem>()) effect->Play();
}

// Picks by priority: the level's own kind for the first of the group, dungeons and thieves, then a
// meta feature, then a special mechanic, then the kind again. Each map needs an entry for whatever
// key can reach it, since At raises an error for a missing one.
std::shared_ptr<Sprite> MenuProgressLevelItem::PictureOf(int levelIndex) const {
    const Pipes::ReferenceLevel& level =
        *Levels()->CurrentLevelsOrderInGroup().at(static_cast<std::size_t>(levelIndex));
    const LevelContentType kind = level.LevelSpecialType;
    if (levelIndex == 0 || kind == LevelContentType::Dungeon || kind == LevelContentType::Thief)
        return levelsImages.At(kind);
    const MenuBarMetaMechanicsType feature = MetaFeatureBefore(levelIndex);
    if (feature != MenuBarMetaMechanicsType::None) return metaFeaturesImages.At(feature);
    if (IsWorthShowing(level.SpecialMechanicsType)) return mechanicsImages.At(level.SpecialMechanicsType);
    return levelsImages.At(kind);
}

}  // namespace Drennick
