/*
 * Declares a menu item whose authored looks sit in LevelState and whose sprites sit in three maps,
 * one for each sort of thing a level can announce. Initialize is the way in and sets off the
 * state, picture and delayed entrance. Deactivation kills the idle bounce, which otherwise loops
 * without end.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "puzzle/segments/levels/reference_level.h"

namespace Drennick {

enum class MenuBarMetaMechanicsType { None, MetaShop, PowerMeter, RewardItem, Roulette, Builder };
ENUM_NAMES(MenuBarMetaMechanicsType, None, MetaShop, PowerMeter, RewardItem, Roulette, Builder);

/// One level in the menu's row: ticked off, pulsing as the next one, or showing what awaits there.
class MenuProgressLevelItem : public Behaviour {
public:
    /// The item's looks. Its tweens end with `stateRoot`.
    struct LevelState {
        // SetState compares these by order, so Done must stay the first real state and Locked the
        // last.
        enum class State { None, Done, RecentlyDone, InProgress, Locked };

        void SetState(State state) const;
        void StartIdleBounce(bool isBlink, float delay);
        void EnableCheckAnimation() const;
        void KillSequence() const { movementSequence.Kill(); }

        Ref<SceneObject> stateRoot;
        Ref<SceneObject> levelDoneImageBack;
        Ref<SceneObject> checkImage;
        Ref<Image> contentImage;
        Curve bounceCurve;
        float animScale = 1.15f;
        float scaleDuration = 0.4f;
        // Runtime state, so it is left out of the authored record. Whether it is active tells
        // StartIdleBounce if the item is bouncing.
        Sequence movementSequence;

        AUTHORED_RECORD(LevelState, stateRoot, levelDoneImageBack, checkImage, contentImage, bounceCurve, animScale,
                        scaleDuration);
    };

    void Initialize(int drawLevelIndexInGroup, int currentLevelIndexInGroup);
    // Static, as it depends on the player's progress alone and not on an item.
    static LevelState::State GetState(int levelIndex);

private:
    void OnDeactivated() override { levelState.KillSequence(); }
    void PlayEntrance(LevelState::State state);
    void Celebrate();
    std::shared_ptr<Sprite> PictureOf(int levelIndex) const;

    LevelState levelState;
    // Also the fallback when neither a feature nor a mechanic is shown.
    OrderedMap<Pipes::LevelContentType, std::shared_ptr<Sprite>> levelsImages;
    OrderedMap<Pipes::SpecialMechanicsType, std::shared_ptr<Sprite>> mechanicsImages;
    OrderedMap<MenuBarMetaMechanicsType, std::shared_ptr<Sprite>> metaFeaturesImages;

    AUTHORED_FIELDS(MenuProgressLevelItem, Behaviour, levelState, levelsImages, mechanicsImages, metaFeaturesImages);
};

}  // namespace Drennick
