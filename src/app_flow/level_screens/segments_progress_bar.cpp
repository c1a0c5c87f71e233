/*
 * Draws the level's progress as a row of marks that fill up to the current stage. Show picks
 * segments or dungeon carts, rebuilds the row and passes the active level to UpdateSegmentInfo,
 * which also runs whenever the level service reports a segment change. Each mark remembers whether
 * it is filled, so repeated updates animate just the marks that change.
 */
#include "app_flow/level_screens/segments_progress_bar.h"

#include "app_flow/flow_services.h"
#include "engine/particles/particle_system.h"
#include "game_services/levels/level.h"
#include "puzzle/segments/dungeon/level_segment_dungeon.h"

namespace Kestro::Gui {

namespace {

constexpr float vfxLifetime = 3;

// Null when the active segment is of another kind, which the callers use as their test for a
// dungeon.
Ref<Drennick::Pipes::LevelSegmentDungeon> ActiveDungeon() {
    return Flow::ActiveSegment().As<Drennick::Pipes::LevelSegmentDungeon>();
}

}  // namespace

void GameStageItem::SetFilled(bool isFilled) {
    // An unchanged state returns here, so a filled mark does not replay its animation at every
    // update.
    if (std::exchange(stateFilled, isFilled) == isFilled) return;
    // A fill may be cut off halfway, so the tween is killed and the empty mark put back to its
    // resting size before the new state is shown.
    Tween::KillByOwner(this);
    empty->GetTransform()->SetLocalScale(Vector3(1));
    ShowFilled(false);
    if (isFilled) PlayFill();
}

void GameStageItem::ShowFilled(bool isFilled) {
    empty->SetActive(!isFilled);
    filled->SetActive(isFilled);
}

void GameStageItem::PlayFill() {
    if (shouldUseVfx) {
        const Ref<SceneObject> effect = Instantiate(vfx, GetTransform());
        effect->GetComponent<ParticleSystem>()->Play();
        Destroy(effect, vfxLifetime);
    }
    // The filled mark starts at the swollen size so that the swap is seamless. With the default
    // values the empty mark grows from 1 to 1.3 in 0.3 seconds, the two change places, and the
    // filled one shrinks back to 1 in another 0.3.
    filled->GetTransform()->SetLocalScale(Vector3(animScale));
    Tween::NewSequence(this)
        .Append(Tween::Scale(this, empty->GetTransform(), animScale, scaleDuration))
        .AppendCallback([this] {
            empty->GetTransform()->SetLocalScale(Vector3(1));
            ShowFilled(true);
        })
        .Append(Tween::Scale(this, filled->GetTransform(), 1, scaleDuration));
}

void SegmentsProgressBar::OnActivated() {
    Flow::Hub()->LevelService()->SegmentChanged.Add(this, &SegmentsProgressBar::UpdateSegmentInfo);
}

void SegmentsProgressBar::OnDeactivated() {
    Flow::Hub()->LevelService()->SegmentChanged.Remove(this, &SegmentsProgressBar::UpdateSegmentInfo);
}

void SegmentsProgressBar::Show() {
    const auto dungeon = ActiveDungeon();
    // Must be set before the call to UpdateSegmentInfo below, which calls Show again if it finds a
    // dungeon while this flag is false.
    isShowingDungeon = bool(dungeon);
    cartsProgressBarRoot->SetActive(isShowingDungeon);
    stagesContainer->SetActive(!isShowingDungeon);
    if (dungeon && shouldShowDungeonSegments) {
        CreateStages(cartStageTemplate, cartsRoot, dungeon->CartsCount());
    } else {
        CreateStages(stagesTemplate, stagesRoot, Flow::ActiveLevel()->SegmentCount());
    }
    UpdateSegmentInfo(Flow::ActiveLevel());
}

void SegmentsProgressBar::CreateStages(const Ref<GameStageItem>& stageTemplate, const Ref<Transform>& parent,
                                       int count) {
    _stages.clear();
    for (const Ref<Transform>& child : parent->Children()) DestroyImmediate(child->GetObject());
    for (int i = 0; i < count; ++i) _stages.push_back(Instantiate(stageTemplate, parent));
}

void SegmentsProgressBar::UpdateSegmentInfo(Ref<Services::Level> level) {
    const auto dungeon = ActiveDungeon();
    // An interstitial may have held the dungeon back until after the bar was shown.
    if (dungeon && !isShowingDungeon) return Show();
    SetCurrentStage(dungeon && shouldShowDungeonSegments ? dungeon->CartIndex() : level->CurrentSegmentIndex());
}

void SegmentsProgressBar::SetCurrentStage(int index) {
    int position = 0;
    // The comparison includes the index itself: with four marks and index 1, marks 0 and 1 are
    // filled and 2 and 3 are empty. Marks beyond the index are emptied, so the bar can also go
    // back.
    for (const Ref<GameStageItem>& stage : _stages) stage->SetFilled(position++ <= index);
}

}  // namespace Kestro::Gui
