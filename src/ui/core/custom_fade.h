#pragma once

#include "engine/tween/tween.h"
#include "ui/core/fade_component.h"

namespace Engine {
class CanvasGroup;
class ParticleSystem;
}  // namespace Engine

namespace Modules::UiKit {

/// The cover behind which the game changes screens: a plain fade, or a wave that rises through the screen.
class CustomFade : public FadeComponent {
public:
    enum class FadeType { None = 0, DefaultFade = 1, WaveFade = 2 };

    static Ref<CustomFade> Instance() { return Slot<Ref<CustomFade>>(); }

    /// Covers, runs `inCallback`, waits for the fade lockers, and uncovers. A request made while a cover is up joins
    /// it.
    void FadeInOut(FadeType fadeType, Callback<> inCallback, Callback<> outCallback = nullptr);

    // While a cover is up these act on that one, whatever type they name.
    using FadeComponent::FadeIn;
    using FadeComponent::FadeOut;
    void FadeIn(FadeType fadeType, Callback<> callback);
    void FadeOut(FadeType fadeType, Callback<> callback);

    /// The cover stays up while a locker is registered.
    void AddFadeLocker(const Owner& locker) { _fadeLockers.insert(locker.Id()); }
    void RemoveFadeLocker(const Owner& locker) { _fadeLockers.erase(locker.Id()); }

private:
    void OnCreated() override;
    void OnStarted() override;

    Task CoverAndLift(FadeType fadeType, Callback<> inCallback, Callback<> outCallback);
    bool UsesWave(FadeType fadeType) const {
        return !isFadeActive && (isWaveActive || fadeType != FadeType::DefaultFade);
    }
    void WaveIn(Callback<> callback);
    void WaveOut(Callback<> callback);
    Task PrepareWave();
    void ShowWave();
    void ParkWave();

    Ref<RectTransform> fadeObject;
    Curve customFadeInCurve;
    Curve customFadeOutCurve;
    float shiftY = 0;  ///< How far below and above the screen the wave parks.
    bool isFadeActive = false;
    bool isWaveActive = false;
    Ref<ParticleSystem> bubblesVfx;
    Ref<CanvasGroup> waveGroup;
    Tween waveFadeInTween;
    Tween parkingCall;
    std::set<std::uint64_t> _fadeLockers;
    Event<> waveRisen;
    Event<> coverLifted;
    int openRequests = 0;  ///< Of `FadeInOut`; the last one lifts the cover.

    AUTHORED_FIELDS(CustomFade, FadeComponent, fadeObject, customFadeInCurve, customFadeOutCurve);
};

}  // namespace Modules::UiKit
