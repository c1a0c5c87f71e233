/*
 * Shows in-game ad pictures once the SDK has started and turns a press and release on one into a
 * PlacementClicked event. Each placement polls the pointer every frame and hit-tests through the
 * camera given to SetMainCamera, so no click registers before that is set.
 */
#include "platform/ads/in_game_ad_sdk.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/catchers.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/input/input.h"
#include "platform/answer_later.h"
#include "platform/journal.h"

namespace Platform {

void InGameAdPlacement::OnFrame() {
    picture->GetObject()->SetActive(InGameAdSdk::Get().isStarted);
    // The press is read before the release, so a tap that begins and ends in one frame still
    // counts.
    if (Input::PointerWentDown()) wasPressed = IsUnder(Input::PointerPosition());
    // The exchange runs only on release and clears the press, so each press yields at most one
    // click. A drag that starts or ends off the picture yields none.
    if (!Input::PointerWentUp() || !std::exchange(wasPressed, false)) return;
    if (IsUnder(Input::PointerPosition())) InGameAdSdk::Get().Click(this);
}

bool InGameAdPlacement::IsUnder(Vector2 screenPosition) const {
    const Ref<Camera> camera = InGameAdSdk::Get().camera;
    if (!camera || !picture->GetObject()->ActiveInHierarchy()) return false;
    // A clear image, such as the one that takes the game's input, hides nothing.
    const Ref<SceneObject> cover = Catchers().At(screenPosition);
    if (cover && cover->GetComponent<Graphic>()->Alpha() > 0) return false;
    // Casts the screen point onto the picture's plane and tests the hit against its rectangle. No
    // hit means not under the pointer.
    const std::optional<Vector2> point = PierceAt(*picture, camera->ScreenPointToRay(screenPosition));
    return point && picture->GetRect().Contains(*point);
}

void InGameAdSdk::SetSandbox(bool isOn) {
    Journal::Get().Record("ingame_ads", "set_sandbox", {{"value", isOn}});
}

void InGameAdSdk::SetMainCamera(const Ref<Camera>& value) {
    Journal::Get().Record("ingame_ads", "set_main_camera");
    camera = value;
}

void InGameAdSdk::Start() {
    Journal::Get().Record("ingame_ads", "start");
    // Placements stay hidden, and so unclickable, until this delayed answer sets the flag.
    AnswerLater({this, [this] { isStarted = true; }});
}

void InGameAdSdk::SetGdprConsent(bool hasConsent) {
    Journal::Get().Record("ingame_ads", "set_consent", {{"value", hasConsent}});
}

void InGameAdSdk::Click(const Ref<InGameAdPlacement>& placement) {
    Journal::Get().Record("ingame_ads", "clicked");
    AnswerLater({this, [this, placement] { PlacementClicked.Raise(placement); }});
}

}  // namespace Platform
