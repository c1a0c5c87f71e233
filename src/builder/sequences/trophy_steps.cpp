/*
 * Reveals a trophy with two kinds of step: one raises it on its root, the other shows its panel
 * and waits for the player. The trophy is created with its step and can outlive it in the scene,
 * while the panel is created in Run and destroyed by its step.
 */
#include "builder/sequences/trophy_steps.h"

#include "builder/scene/builder_controller.h"
#include "builder/screen/new_trophy_unlock_panel.h"
#include "builder/service/builder_service.h"
#include "builder/trophies/trophy_animator.h"
#include "builder/trophies/trophy_roots.h"

namespace Modules::UiKit::Builder {

PlaceNewTrophySequenceStep::PlaceNewTrophySequenceStep(Ref<TrophyRoots> trophyRoots, std::string type)
    : trophyRoots(std::move(trophyRoots)),
      trophyType(std::move(type)),
      trophiesService(BuilderService::Service()->GetTrophiesService()) {
    events.Join();
    // The template follows the level at construction; a level gained later does not change this
    // object.
    const int level = trophiesService->GetLevelTrophy(trophyType);
    const Ref<SceneObject> object =
        Instantiate(trophiesService->GetTemplateTrophy(trophyType, level), BuilderController::GameRoot());
    trophy = object->AddComponent<TrophyAnimator>();
    object->SetActive(false);
}

void PlaceNewTrophySequenceStep::Run() {
    trophiesService->EqualizeLevelTrophy(trophyType);
    PlaceNewTrophy();
    trophy->AppearanceExit.Add(this, &PlaceNewTrophySequenceStep::Trophy_OnAppearanceExit);
    trophy->RunAppearanceToIdle();
    events->AppearTrophy();
    trophyRoots->PlaySpawnVfx(trophyType);
}

void PlaceNewTrophySequenceStep::Trophy_OnAppearanceExit(TrophyAnimator& sender) {
    sender.AppearanceExit.RemoveAll(this);
    FireCompletedEvent();
}

// Serves a step that has run and one that has not: both leave the trophy placed and idle, unless
// the roots are gone, and then the trophy is destroyed.
void PlaceNewTrophySequenceStep::Dispose() {
    if (!trophy) return;
    trophy->AppearanceExit.RemoveAll(this);
    if (!trophyRoots) return Destroy(trophy->GetObject());
    PlaceNewTrophy();
    trophy->RunIdle();
}

// Can be called twice, from Run and from Dispose. The local pose is set last, so it holds whatever
// ReplaceTrophy did to the transform.
void PlaceNewTrophySequenceStep::PlaceNewTrophy() {
    trophy->GetObject()->SetActive(true);
    trophyRoots->ReplaceTrophy(trophyType, trophy->GetObject());
    const Ref<Transform> transform = trophy->GetTransform();
    transform->SetLocalPosition(Vector3(0));
    transform->SetLocalRotation({});
    transform->SetLocalScale(Vector3(1));
}

void TrophyUnlockPanelSequenceStep::Run() {
    panel = NewTrophyUnlockPanel::Create(trophyType);
    panel->Continue.Add(this, &TrophyUnlockPanelSequenceStep::Panel_OnContinue);
    panel->Show();
}

void TrophyUnlockPanelSequenceStep::Panel_OnContinue(NewTrophyUnlockPanel& sender) {
    // A second click during the hiding must not start another Hide.
    sender.Continue.RemoveAll(this);
    sender.Hide({this, &TrophyUnlockPanelSequenceStep::Panel_OnHidden});
}

void TrophyUnlockPanelSequenceStep::Panel_OnHidden(NewTrophyUnlockPanel&) {
    // The panel goes before completion, after which this step may no longer exist.
    DisposePanel();
    FireCompletedEvent();
}

void TrophyUnlockPanelSequenceStep::DisposePanel() {
    if (!panel) return;
    panel->Continue.RemoveAll(this);
    // The member is cleared here, so a later Dispose finds no panel and returns.
    Destroy(std::exchange(panel, nullptr)->GetObject());
}

}  // namespace Modules::UiKit::Builder
