/*
 * Drives one pooled sound from its delayed start, through fades and pauses, to its return to the
 * pool. `Play` runs `StartAfter` as a task, which resets the state, calls the `OnPlay` hook and
 * leaves the volume ramp to `ElapseFader`; `Pause` and `Stop` cancel running tasks before they
 * start a ramp of their own. Setters store a value and call an `Apply...` hook, through which the
 * subclasses reach an audio source or the native library. `OnFrame` keeps volume and play time
 * current, and `OnLateFrame` ends the object once it is neither playing, paused nor starting.
 */
#include "dormant/sound/sound_object.h"

#include "dormant/sound/sounds_manager.h"
#include "dormant/sound/streaming_audio_buffer.h"
#include "dormant/sound/zo_sound_manager.h"
#include "framework/extensions/scene_object_extension.h"

namespace Modules::Obsolete::Sound {
namespace {

struct Registry {
    std::vector<Ref<SoundObject>> objects;
};

struct NativeSounds {
    int globalCounter = 0;
    std::map<std::string, Ref<NativeSoundObject>> playingSounds;
    bool isListening = false;
};

// Compared with a squared length, so it stands for a move of about 0.00001 units.
constexpr float minPositionChange = 9.99999944e-11f;
/// What the native library is told of the fall-off with distance.
constexpr float nativeRolloff = 1;

}  // namespace

float SoundFader::Fade() const {
    // A fade without length is already at its target, and the division below never sees zero.
    // Otherwise the level is linear: 0.5 s into a 2 s fade from 1 to 0, progress is 0.25 and the
    // result 0.75.
    if (fadeDuration <= 0) return targetValue;
    const float progress = Mathf::Clamp01(Elapsed / fadeDuration);
    return Mathf::Clamp01(initialValue + (targetValue - initialValue) * progress);
}

void SoundFader::FadeIn(float time) {
    // A fade that is still running hands over its present level, so a fade-out caught at 0.75
    // turns upwards from 0.75 without a jump. `Fade` must be read before the fields below are
    // overwritten.
    const float start = IsFading() ? Fade() : 0;
    fadeDuration = time;
    initialValue = start;
    targetValue = 1;
    Elapsed = 0;
}

void SoundFader::FadeOut(float time) {
    const float start = IsFading() ? Fade() : 1;
    fadeDuration = time;
    initialValue = start;
    targetValue = 0;
    Elapsed = 0;
}

const std::vector<Ref<SoundObject>>& SoundObject::Registered() {
    std::vector<Ref<SoundObject>>& objects = Slot<Registry>().objects;
    // Entries whose object is gone are swept out here, so callers need no null check. The result
    // is the live list itself: creating or destroying sound objects while looping over it would
    // upset the loop.
    std::erase(objects, nullptr);
    return objects;
}

template <class T>
void SoundObject::Change(T& field, T value, void (SoundObject::*apply)()) {
    // An unchanged value costs no call to the output. Otherwise the field is stored before the
    // hook runs, because the hooks read the field; `isDirty` serves outputs such as
    // `NativeSoundObject`, which send all values together once a frame.
    if (field == value) return;
    field = value;
    isDirty = true;
    (this->*apply)();
}

void SoundObject::SetMute(bool value) {
    Change(mute, value, &SoundObject::ApplyMuteChange);
}

void SoundObject::SetLoop(bool value) {
    Change(loop, value, &SoundObject::ApplyLoopChange);
}

void SoundObject::SetVolume(float value) {
    Change(volume, value, &SoundObject::ApplyVolumeChange);
}

void SoundObject::SetMasterVolume(float value) {
    Change(masterVolume, value, &SoundObject::ApplyVolumeChange);
}

void SoundObject::SetPitch(float value) {
    Change(pitch, value, &SoundObject::ApplyPitchChange);
}

void SoundObject::SetPan(float value) {
    Change(pan, value, &SoundObject::ApplyPanChange);
}

void SoundObject::SetSpread(float value) {
    Change(spread, value, &SoundObject::ApplySpreadChange);
}

void SoundObject::SetSpatialBlend(float value) {
    Change(spatialBlend, value, &SoundObject::ApplySpatialBlendChange);
}

void SoundObject::SetMinDistance(float value) {
    Change(minDistance, value, &SoundObject::ApplyMinDistanceChange);
}

void SoundObject::SetMaxDistance(float value) {
    Change(maxDistance, value, &SoundObject::ApplyMaxDistanceChange);
}

void SoundObject::SetOverrideZAxis(bool value) {
    Change(overrideZAxis, value, &SoundObject::ApplyOverrideZAxisChange);
}

void SoundObject::SetZAxisPosition(float value) {
    Change(zAxisPosition, value, &SoundObject::ApplyZAxisPositionChange);
}

std::string SoundObject::SoundID() const {
    // The variant holds its item weakly, so the item may be gone; the name is then empty, as it is
    // without a variant.
    const std::shared_ptr<SoundItem> item = subItem ? subItem->Item.lock() : nullptr;
    return item ? item->Name : "";
}

void SoundObject::SetSubItem(std::shared_ptr<SoundSubItem> value) {
    // Applied even if the variant is the same as before: `SingleSoundObject::StopSound` clears the
    // clip, so a reused copy needs it set again.
    subItem = std::move(value);
    ApplySubItem();
}

void SoundObject::SetIsPaused(bool value) {
    if (isPaused == value) return;
    isPaused = value;
    ApplyPause();
}

Ref<Transform> SoundObject::CachedTransform() {
    if (!cachedTransform) cachedTransform = GetTransform();
    return cachedTransform;
}

void SoundObject::Play(float delay, float fadeIn) {
    // Drops an earlier start or fade, which would otherwise go on writing to the same fader.
    StopRoutines();
    if (!GetObject()->ActiveInHierarchy()) return;
    isStarting = true;
    Run(StartAfter(delay, fadeIn));
}

void SoundObject::StopRoutines() {
    StopTasks();
    isStarting = false;  // A start that was waiting will not come.
}

Task SoundObject::StartAfter(float delay, float fadeIn) {
    if (delay > 0) {
        co_await RealSeconds(delay);
    } else {
        co_await NextFrame();
    }
    isStarting = false;
    playingTime = 0;
    isPaused = false;
    isPlaying = true;
    // The fader is reset before `FadeIn` so that the ramp begins at 0 and not at the rest of an
    // older fade. Both come before `OnPlay`, because the native output reads `TotalVolume` there.
    pauseSources.clear();
    fader.Reset();
    FadeIn(fadeIn);
    OnPlay();
    Run(ElapseFader(fadeIn));
}

Task SoundObject::ElapseFader(float time, std::function<void()> action) {
    const float length = std::max(time, 0.0f);
    // With a length of 1 and frames of 0.4 s, the loop sets 0, 0.4 and 0.8 and leaves at 1.2. A
    // length of 0 still makes one pass.
    for (float t = 0; t <= length; t += Time::Delta()) {
        fader.Elapsed = t;
        isDirty = true;
        ApplyVolumeChange();
        co_await NextFrame();
    }
    // The steps above stop short of the end, so a fade-in would stay below full volume.
    fader.Elapsed = length;
    isDirty = true;
    ApplyVolumeChange();
    co_await NextFrame();
    if (action) action();
}

void SoundObject::Pause(bool pause, const std::string& pauseSource, float fadeTime) {
    if (isStopped) return;
    if (pause) {
        StopRoutines();
        FadeOut(fadeTime);
        pauseSources.insert(pauseSource);
        // The sound keeps playing while it fades and counts as paused only when the ramp is over.
        // Even a fade of 0 takes this path, so the flag turns after at least two frame waits.
        Run(ElapseFader(fadeTime, [this] {
            if (!isPaused) SetIsPaused(true);
        }));
        return;
    }
    // Only the release of the last recorded source resumes the sound. If "menu" and "DisableAudio"
    // both hold it, releasing "menu" leaves one entry and it stays paused. A source that asks
    // twice is stored once, and releasing an unknown one does nothing.
    if (pauseSources.erase(pauseSource) == 0 || !pauseSources.empty()) return;
    StopRoutines();
    FadeIn(fadeTime);
    Run(ElapseFader(fadeTime, [this] {
        if (isPaused) SetIsPaused(false);
    }));
}

void SoundObject::Pause() {
    // Takes effect at once and records no source, so releasing a named source that was not
    // recorded does not lift this pause.
    if (!isPaused) SetIsPaused(true);
}

void SoundObject::Stop(float fadeOut) {
    if (isStopped) return;
    // Set before the fade, so that a second `Stop` cannot restart the ramp. Only `OnPop` clears it
    // again.
    isStopped = true;
    StopRoutines();
    FadeOut(fadeOut);
    // A paused sound has nothing audible to fade, so it ends immediately, as does one on an
    // inactive object.
    if (fadeOut > 0 && GetObject()->ActiveInHierarchy() && !isPaused) {
        Run(ElapseFader(fadeOut, [this] { StopSound(); }));
        return;
    }
    StopSound();
}

// Clears the flags that `IsFinish` reads; the next `OnLateFrame` then sends the object back to its
// pool. Overrides must call this base version too.
void SoundObject::StopSound() {
    playingTime = 0;
    isPaused = false;
    isPlaying = false;
    pauseSources.clear();
    scheduledNextItem = false;
}

void SoundObject::OnFrame() {
    if (!subItem || !isPlaying || isPaused) return;
    const std::shared_ptr<SoundItem> item = subItem->Item.lock();
    const Ref<SoundsManager> manager = SoundsManager::InstanceIfExist();
    if (item && manager) {
        const std::shared_ptr<SoundsCategory> category = item->Category();
        // Worked out anew each frame, so changes to the main, item or category volume reach a
        // sound that is already playing. With 0.5, 0.8 and 0.5 the master volume becomes 0.2.
        const float target = manager->Volume() * item->Volume * (category ? category->VolumeTotal() : 1);
        if (target != masterVolume) {
            masterVolume = target;
            isDirty = true;
            ApplyVolumeChange();
        }
    }
    // Unscaled, so slow motion does not stretch these times. `StartAfter` resets `playingTime`
    // alone; the total runs on until `OnPop`.
    playingTime += Time::UnscaledDelta();
    totalPlayingTime += Time::UnscaledDelta();
    if (playingDuration > 0 && totalPlayingTime > playingDuration) DestroyAudioObject();
}

void SoundObject::OnLateFrame() {
    if (!subItem) return;
    const std::shared_ptr<SoundItem> item = subItem->Item.lock();
    // Overlaps an item with itself: past `OverlapTime` a new copy starts while this one fades out.
    // `isStopped` keeps it from happening twice, even after `StopSound` has cleared
    // `scheduledNextItem`. If this is the current music, `PlayMusic` has already stopped it, and
    // the `Stop` below returns at once.
    if (item && item->OverlapTime > 0 && !isStopped && playingTime > item->OverlapTime && !scheduledNextItem) {
        scheduledNextItem = true;
        if (isMusic) {
            SoundsManager::PlayMusic(SoundID());
        } else {
            SoundsManager::Play(SoundID(), CachedTransform()->Parent());
        }
        Stop(subItem->FadeOut);
    }
    if (IsFinish()) DestroyAudioObject();
    isDirty = false;
}

bool SoundObject::IsFinish() {
    return !isPlaying && !isPaused && !isStarting;
}

void SoundObject::DestroyAudioObject() {
    // Tasks must end before the copy is pooled, or an old fade could act on its next use.
    StopRoutines();
    General::Obsolete::ObjectPoolHelper::ReturnToPool(GetObject());
}

void SoundObject::OnCreated() {
    Slot<Registry>().objects.push_back(this);
}

void SoundObject::OnDestroyed() {
    Stop(0);
    std::erase(Slot<Registry>().objects, Ref<SoundObject>(this));
}

void SoundObject::OnDeactivated() {
    Stop(0);
    DestroyAudioObject();
}

void SoundObject::OnPop() {
    isStopped = false;
    // True although nothing sounds yet, so that `IsFinish` does not end the copy before `Play` is
    // called.
    isPlaying = true;
    isPaused = false;
    isMusic = false;
    playingTime = 0;
    totalPlayingTime = 0;
    scheduledNextItem = false;
    pauseSources.clear();
    fader.Reset();
    onStopCallback = nullptr;
}

bool SoundObject::DoesBelongToCategory(const std::string& categoryName) const {
    const std::shared_ptr<SoundItem> item = subItem ? subItem->Item.lock() : nullptr;
    // Climbs from the item's own category through its parents, so a sound in a child category also
    // belongs to the ones above it.
    for (std::shared_ptr<SoundsCategory> category = item ? item->Category() : nullptr; category;
         category = category->ParentCategory()) {
        if (category->Name == categoryName) return true;
    }
    return false;
}

void SoundObject::CopyParameters(const Ref<SoundObject>& source, const Ref<SoundObject>& target) {
    // Goes through the setters so that the target's output follows. `loop` is left out, since
    // `SoundsManager::PlayAudioSubItem` takes it from the item.
    target->SetMute(source->mute);
    target->priority = source->priority;
    target->SetVolume(source->volume);
    target->masterVolume = source->masterVolume;
    target->SetPitch(source->pitch);
    target->SetPan(source->pan);
    target->SetSpatialBlend(source->spatialBlend);
    target->SetSpread(source->spread);
    target->SetMinDistance(source->minDistance);
    target->SetMaxDistance(source->maxDistance);
    target->SetOverrideZAxis(source->overrideZAxis);
    target->SetZAxisPosition(source->zAxisPosition);
}

Ref<AudioSource> SingleSoundObject::Source() {
    return General::SceneObjectExtension::GetRequiredComponent(GetObject(), source);
}

void SingleSoundObject::OnPlay() {
    Source()->Play();
}

void SingleSoundObject::ApplyPause() {
    if (isPaused) {
        Source()->Pause();
    } else {
        Source()->Unpause();
    }
}

void SingleSoundObject::StopSound() {
    // Tests the field and does not call `Source()`, so stopping an object that never used its
    // audio source looks up no component.
    if (source) {
        source->SetClip(nullptr);
        source->Stop();
    }
    SoundObject::StopSound();
}

void SingleSoundObject::OnFrame() {
    // Mirrors the audio source, which is how the end of a clip is noticed. A source that is
    // waiting to start or paused is silent without being done, so the flag is left alone then.
    if (source && !IsStarting() && !isPaused) isPlaying = source->IsPlaying();
    SoundObject::OnFrame();
}

void SingleSoundObject::ApplySubItem() {
    Source()->SetClip(subItem ? subItem->clip : nullptr);
}

void SingleSoundObject::ApplyMuteChange() {
    Source()->SetMute(mute);
}

void SingleSoundObject::ApplyLoopChange() {
    Source()->SetLoop(loop);
}

void SingleSoundObject::ApplyPriorityChange() {
    Source()->SetPriority(priority);
}

void SingleSoundObject::ApplyVolumeChange() {
    Source()->SetVolume(TotalVolume());
}

void SingleSoundObject::ApplyPitchChange() {
    Source()->SetPitch(pitch);
}

void SingleSoundObject::ApplyPanChange() {
    Source()->SetStereoPan(pan);
}

void SingleSoundObject::ApplySpatialBlendChange() {
    Source()->SetSpatialBlend(spatialBlend);
}

void SingleSoundObject::ApplySpreadChange() {
    Source()->SetSpread(spread);
}

void SingleSoundObject::ApplyMinDistanceChange() {
    Source()->SetMinDistance(minDistance);
}

void SingleSoundObject::ApplyMaxDistanceChange() {
    Source()->SetMaxDistance(maxDistance);
}

void StreamingSoundObject::Play(float delay, float fadeIn) {
    waitForLoading = true;
    isPaused = true;  // So that it does not count as finished while it loads.
    // The delay and fade are carried along and count from the moment the clip has arrived, not
    // from this call.
    const Engine::Callback<std::shared_ptr<AudioClip>> onLoaded{
        this, [this, delay, fadeIn](const std::shared_ptr<AudioClip>& clip) { OnClipLoaded(clip, delay, fadeIn); }};
    SoundsManager::Instance()->StreamingAudioBuffer()->LoadClip(subItem->clipref.Name(), subItem->clipref.FullPath(),
                                                                subItem->AndroidIsStreaming, onLoaded);
}

void StreamingSoundObject::OnClipLoaded(const std::shared_ptr<AudioClip>& clip, float delay, float fadeIn) {
    if (!clip) {
        CustomDebug::LogWarning("Loaded audio clip is null. Name : " + subItem->clipref.Name());
        return;
    }
    waitForLoading = false;
    // The clip must be in place before the start. Naming the base class below bypasses this
    // class's own `Play`, which would load the clip again.
    Source()->SetClip(clip);
    SingleSoundObject::Play(delay, fadeIn);
}

bool StreamingSoundObject::IsFinish() {
    if (isPlaying || isPaused || IsStarting()) return false;
    // This check has a side effect: it runs the callback whenever it answers true, so it should be
    // asked only where the object is then ended.
    if (onStopCallback) onStopCallback();
    return true;
}

void NativeSoundObject::OnCreated() {
    SoundObject::OnCreated();
    NativeSounds& sounds = Slot<NativeSounds>();
    // `exchange` returns the old flag, so only the first native object subscribes. One
    // subscription is enough, because the static handler finds the object by its id.
    if (std::exchange(sounds.isListening, true)) return;
    ZoSoundManager::OnStoppedSound().Add(AppLifetime(), &NativeSoundObject::ZoCallback);
}

Vector3 NativeSoundObject::OutputPosition() {
    Vector3 position = CachedTransform()->Position();
    if (overrideZAxis) position.z = zAxisPosition;
    return position;
}

void NativeSoundObject::OnPlay() {
    // The counter tells apart several plays of one clip: an asset id "abc" gives "abc__7" and then
    // "abc__8".
    const int counter = ++Slot<NativeSounds>().globalCounter;
    uniqueID = subItem->clipref.AssetGUID() + "__" + std::to_string(counter);
    ZoSoundManager::PlaySound(uniqueID, subItem->clipref.StreamingAssetPath(), TotalVolume(), pitch, loop,
                              OutputPosition(), minDistance, maxDistance, nativeRolloff);
    Register(this, uniqueID);
}

void NativeSoundObject::OnLateFrame() {
    const Vector3 position = CachedTransform()->Position();
    if (glm::dot(position - lastPosition, position - lastPosition) >= minPositionChange) {
        // Stored only when the move counts, so a slow drift adds up until it passes the threshold.
        lastPosition = position;
        isDirty = true;
    }
    // Must run before the base version, which clears `isDirty`.
    if (isDirty) {
        ZoSoundManager::UpdateSound(uniqueID, TotalVolume(), pitch, loop, OutputPosition(), minDistance, maxDistance,
                                    nativeRolloff);
    }
    SoundObject::OnLateFrame();
}

void NativeSoundObject::ApplyPause() {
    ZoSoundManager::PauseSound(uniqueID, isPaused);
}

void NativeSoundObject::StopSound() {
    SoundObject::StopSound();
    ZoSoundManager::StopSound(uniqueID);
    Unregister(this, uniqueID);
}

void NativeSoundObject::Register(const Ref<NativeSoundObject>& so, const std::string& uniqueID) {
    // `try_emplace` leaves an existing entry as it is, so the first object keeps the id.
    if (Slot<NativeSounds>().playingSounds.try_emplace(uniqueID, so).second) return;
    CustomDebug::LogError("register Native Sound Object twice : " + so->Describe());
}

void NativeSoundObject::Unregister(const Ref<NativeSoundObject>&, const std::string& uniqueID) {
    Slot<NativeSounds>().playingSounds.erase(uniqueID);
}

void NativeSoundObject::ZoCallback(const std::string& uid) {
    const auto& playingSounds = Slot<NativeSounds>().playingSounds;
    const auto found = playingSounds.find(uid);
    // The id may have been unregistered by `StopSound` before the library reports the end; that
    // report is ignored.
    if (found == playingSounds.end() || !found->second) return;
    // A copy of the reference, since the callback may stop the object and so erase the map entry.
    // Clearing `isPlaying` lets the next `OnLateFrame` finish it.
    const Ref<NativeSoundObject> so = found->second;
    so->isPlaying = false;
    if (so->onStopCallback) so->onStopCallback();
}

}  // namespace Modules::Obsolete::Sound
