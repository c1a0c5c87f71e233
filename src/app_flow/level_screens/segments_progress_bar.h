#pragma once

#include "game_services/forward.h"

namespace Engine {
class ParticleSystem;
}

namespace Kestro::Gui {

/// One mark of the progress bar, which swells as it fills.
class GameStageItem : public Behaviour {
public:
    void SetFilled(bool isFilled);

private:
    void OnCreated() override { ShowFilled(false); }
    void ShowFilled(bool isFilled);
    void PlayFill();

    Ref<SceneObject> empty;
    Ref<SceneObject> filled;
    bool shouldUseVfx = false;
    Ref<SceneObject> vfx;
    float animScale = 1.3f;
    float scaleDuration = 0.3f;
    bool stateFilled = false;

    AUTHORED_FIELDS(GameStageItem, Behaviour, empty, filled, shouldUseVfx, vfx, animScale, scaleDuration);
};

/// Shows how far the level has come: a mark for each segment, or for each cart of a dungeon.
class SegmentsProgressBar : public Behaviour {
public:
    void Show();
    void UpdateSegmentInfo(Ref<Services::Level> level);
    /// The current stage counts as filled.
    void SetCurrentStage(int index);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void CreateStages(const Ref<GameStageItem>& stageTemplate, const Ref<Transform>& parent, int count);

    Ref<SceneObject> stagesContainer;
    Ref<Transform> stagesRoot;
    Ref<GameStageItem> stagesTemplate;
    bool shouldShowDungeonSegments = false;
    Ref<SceneObject> cartsProgressBarRoot;
    Ref<Transform> cartsRoot;
    Ref<GameStageItem> cartStageTemplate;
    std::vector<Ref<GameStageItem>> _stages;
    bool isShowingDungeon = false;

    AUTHORED_FIELDS(SegmentsProgressBar, Behaviour, stagesContainer, stagesRoot, stagesTemplate,
                    shouldShowDungeonSegments, cartsProgressBarRoot, cartsRoot, cartStageTemplate);
};

}  // namespace Kestro::Gui
