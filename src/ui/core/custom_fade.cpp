/*
 * Covers the display while the game changes screens and then lifts the cover, by a plain fade of
 * the image or by a wave that rises from below and leaves at the top. FadeInOut starts one
 * CoverAndLift task per request; the tasks share one cover, and the one that brings openRequests
 * to zero uncovers. isFadeActive and isWaveActive record which kind is up, and UsesWave reads them
 * so that a later request joins it.
 */
#include "ui/core/custom_fade.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "ui/core/ui_manager.h"

namespace Modules::UiKit {

namespace {

constexpr float waveTime = 0.6f;
constexpr float parkingDelay = 0.5f;
constexpr float parkingMargin = 1000;

void RaiseOnce(Event<>& event) {
    RaiseGuarded(std::exchange(event, {}));
}

}  // namespace

void CustomFade::OnCreated() {
    Slot<Ref<CustomFade>>() = this;
    bubblesVfx = GetComponentInChildren<ParticleSystem>(true);
    waveGroup = fadeObject->GetComponent<CanvasGroup>();
    // The wave moves in canvas units, of which a small screen has more than it has pixels.
    shiftY = std::max<float>(Screen::Height(), image->GetComponent<RectTransform>()->GetRect().height) + parkingMargin;
}

void CustomFade::OnStarted() {
    // A cover requested before this start must go on blocking taps and must not be parked.
    if (!isFadeActive && !isWaveActive) {
        FadeComponent::OnStarted();
        RunTask(this, PrepareWave());
    }
    const float scale = fadeObject->GetRect().width / bubblesVfx->Shape().size.x;
    bubblesVfx->GetTransform()->SetLocalScale({scale, scale, bubblesVfx->GetTransform()->LocalScale().z});
}

void CustomFade::FadeInOut(FadeType fadeType, Callback<> inCallback, Callback<> outCallback) {
    RunTask(this, CoverAndLift(fadeType, std::move(inCallback), std::move(outCallback)));
}

Task CustomFade::CoverAndLift(FadeType fadeType, Callback<> inCallback, Callback<> outCallback) {
    UiTransitionsManager& transitions = UiManager::Instance()->TransitionsManager();
    transitions.AddTransitionLocker(this);
    ++openRequests;
    const TaskSource<> covered;
    FadeIn(fadeType, {this, [covered] { covered.SetResult(); }});
    co_await covered.GetTask();

    Guarded(inCallback.GetOwner(), inCallback);
    while (!_fadeLockers.empty()) co_await NextFrame();

    // With two requests open, the first to get here leaves its callback, lowers the count from 2
    // to 1 and ends; the second reaches 0, lifts the cover and takes both callbacks along.
    coverLifted.Add(outCallback);
    if (--openRequests > 0) co_return;
    FadeOut(fadeType, {this, [callbacks = std::exchange(coverLifted, {})] { RaiseGuarded(callbacks); }});
    // A callback that ran inside FadeOut may have opened a new request, and the locker then has to
    // stay.
    if (openRequests == 0) transitions.RemoveTransitionLocker(this);
}

void CustomFade::FadeIn(FadeType fadeType, Callback<> callback) {
    isWaveActive = UsesWave(fadeType);
    isFadeActive = !isWaveActive;
    if (isWaveActive) return WaveIn(std::move(callback));
    DoFade(1, customFadeInCurve, {this, [this, callback] {
                                      image->SetRaycastTarget(true);  // Taps stay dead for as long as it covers.
                                      callback();
                                  }});
}

void CustomFade::FadeOut(FadeType fadeType, Callback<> callback) {
    // Read before the flags are cleared, since UsesWave depends on them.
    const bool usesWave = UsesWave(fadeType);
    isWaveActive = isFadeActive = false;
    usesWave ? WaveOut(std::move(callback)) : DoFade(0, customFadeOutCurve, std::move(callback));
}

void CustomFade::WaveIn(Callback<> callback) {
    waveRisen.Add(std::move(callback));
    if (waveFadeInTween) return;
    // Has to be read before the kill, which ends the tween it looks for. A wave still at 0 but
    // already leaving does not count as risen.
    const bool isRisen = fadeObject->GetObject()->ActiveSelf() && fadeObject->AnchoredPosition().y == 0 &&
                         !Tween::IsTweening(fadeObject);
    Tween::KillByTarget(fadeObject, true);
    if (waveFadeInTween) return;  // The completed wave's callback has asked for a new one.

    ShowWave();
    if (!isRisen) fadeObject->SetAnchoredPosition({0, -shiftY});
    waveFadeInTween =
        Tween::AnchoredPosition(this, fadeObject, Coordinate::Y, 0, isRisen ? 0 : waveTime).SetEase(Ease::OutSine);
    waveFadeInTween.OnComplete([this] {
        // Cleared first, so that a callback asking for a wave starts one instead of waiting on
        // this finished tween.
        waveFadeInTween = {};
        RaiseOnce(waveRisen);
    });
}

void CustomFade::WaveOut(Callback<> callback) {
    ShowWave();
    Tween::AnchoredPosition(this, fadeObject, Coordinate::Y, shiftY, waveTime)
        .SetEase(Ease::InSine)
        .OnComplete([=, this] {
            // Scheduled before the callback runs: if that starts a new wave, ShowWave kills this
            // call, which would otherwise park the new wave half a second later.
            parkingCall = Tween::DelayedCall(this, parkingDelay, [this] {
                ParkWave();
                if (!isFadeActive) image->SetRaycastTarget(false);
            });
            callback();
        });
}

// The wave's pictures are large: they are rasterised while it stands parked and unseen for a frame at launch, behind
// the loader, and not in the frame in which it first starts to rise.
Task CustomFade::PrepareWave() {
    waveGroup->SetAlpha(0);
    fadeObject->SetAnchoredPosition({0, -shiftY});
    fadeObject->GetObject()->SetActive(true);
    co_await EndOfFrame();
    waveGroup->SetAlpha(1);
    // A wave that started during the wait has already been made visible by ShowWave and must not
    // be parked.
    if (!isWaveActive) ParkWave();
}

void CustomFade::ShowWave() {
    parkingCall.Kill();
    waveGroup->SetAlpha(1);
    image->SetRaycastTarget(true);
    fadeObject->GetObject()->SetActive(true);
}

void CustomFade::ParkWave() {
    fadeObject->SetAnchoredPosition({0, -shiftY});
    fadeObject->GetObject()->SetActive(false);
}

}  // namespace Modules::UiKit
