#pragma once

#include "dormant/sound/sound_object.h"
#include "engine/audio/audio_listener.h"
#include "framework/singletons/singleton_behaviour.h"

namespace Modules::Obsolete::Sound {

class StreamingAudioBuffer;

/// Plays named sounds of its categories through pooled sound objects, and keeps one music channel.
/// The static operations act on the one manager.
class SoundsManager : public General::SingletonBehaviour<SoundsManager> {
public:
    /// The pause source of the application's own pause.
    static constexpr const char* ApplicationPauseSource = "ApplicationPause";

    // Playing: all forms end in the instance form.
    static Ref<SoundObject> Play(const std::string& audioID);
    static Ref<SoundObject> Play(const std::string& audioID, const Ref<Transform>& parentObj);
    static Ref<SoundObject> Play(const std::string& audioID, Vector3 pos);
    static Ref<SoundObject> Play(const std::string& audioID, Vector3 worldPosition, const Ref<Transform>& parentObj,
                                 float volume);
    Ref<SoundObject> Play(const std::string& audioID, float volume, Vector3 worldPosition,
                          const Ref<Transform>& parentObj, bool playWithoutAudioObject,
                          const Ref<SoundObject>& useExistingAudioObject = nullptr);
    Ref<SoundObject> PlayAudioItem(const std::shared_ptr<SoundItem>& sndItem, Vector3 worldPosition,
                                   const Ref<Transform>& parentObj = nullptr, bool playWithoutAudioObject = false,
                                   const Ref<SoundObject>& useExistingAudioObj = nullptr);
    Ref<SoundObject> PlayAudioSubItem(const std::shared_ptr<SoundsCategory>& audioCategory,
                                      const std::shared_ptr<SoundItem>& audioItem,
                                      const std::shared_ptr<SoundSubItem>& subItem, Vector3 worldPosition,
                                      const Ref<Transform>& parentObj, bool playWithoutAudioObject,
                                      const Ref<SoundObject>& existingAudioObj,
                                      const std::function<void(const Ref<SoundObject>&)>& onLoad = nullptr);
    /// The rest of a simultaneous item.
    Task PlayNextSubItems(std::shared_ptr<SoundItem> soundItem, Vector3 worldPosition, Ref<Transform> parentObj,
                          bool playWithoutAudioObject, Ref<SoundObject> useExistingAudioObject);

    // Music.
    static Ref<SoundObject> PlayMusic(const std::string& audioID);
    static Ref<SoundObject> PlayMusic(const std::string& audioID, float volume, float delay, float startTime);
    static bool StopMusic(float fadeOut = 0);
    static bool PauseMusic(float fadeOut = 0);
    static bool UnpauseMusic(float fadeIn = 0);
    static bool IsMusicPaused();
    static Ref<SoundObject> GetCurrentMusic();
    Ref<SoundObject> _PlayMusic(const std::string& audioID, Vector3 position, const Ref<Transform>& parentObj,
                                float volume, float delay);
    bool _StopMusic(float fadeOut);
    bool _PauseMusic(float fadeOut);
    bool _UnpauseMusic(float fadeIn);
    bool _IsMusicPaused() const;

    // Stopping and pausing.
    static bool Stop(const std::string& audioID, float fadeOut = 0);
    static bool Stop(const std::string& audioID, const Ref<Transform>& parentTransform, float fadeOut = 0);
    static void StopAllSounds(float fadeOut = 0);
    static void PauseCategory(const std::string& categoryName, const std::string& pauseSource = "");
    static bool IsPlaying(const std::string& audioID);
    void PauseAllSounds(bool isPaused, const std::string& pauseSource);

    // Queries.
    /// Of any item when `soundID` is empty. A paused object is no playing one, and counts only with
    /// `includePausedAudio`.
    static std::vector<Ref<SoundObject>> GetPlayingAudioObjects(const std::string& soundID,
                                                                bool includePausedAudio = false);
    /// The clips of the streaming sounds that play or are paused. Refilled at every call.
    static const std::vector<std::string>& GetUsedClipNames();
    static Ref<AudioListener> GetCurrentListener();

    // Categories and items.
    std::shared_ptr<SoundsCategory> GetCategory(const std::string& categoryName) const;
    static void SetCategoryVolume(const std::string& categoryName, float volume);
    static float GetCategoryVolume(const std::string& categoryName);
    /// Rebuilds the table of items first.
    std::shared_ptr<SoundItem> GetAudioItem(const std::string& audioID);
    void ValidateSounds();
    void AllSoundItems();

    float Volume() const { return mainVolume; }
    void SetVolume(float value);
    bool DisableAudio() const { return audioDisabled; }
    void SetDisableAudio(bool value);
    Ref<Sound::StreamingAudioBuffer> StreamingAudioBuffer();

    /// Seconds of the wall clock since the first frame, which the replay guard reads.
    static double SystemTime();
    static void UpdateSystemTime();
    void UpdateListenerPosition();
    void ApplyVolumeChange(float v);

    Ref<AudioListener> ListenerReference;
    std::vector<std::shared_ptr<SoundsCategory>> AudioCategories;
    Ref<Sound::SoundSettings> SoundSettings;
    Ref<SceneObject> SimpleSoundTemplate;
    Ref<SceneObject> NativeSoundTemplate;
    Ref<SceneObject> StreamingSoundTemplate;
    bool Persistent = false;
    bool UnloadClipsOnDestroy = false;
    bool UsePooledAudioObjects = true;
    bool PlayWithZeroVolume = false;

protected:
    void OnDestroyed() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    Ref<SceneObject> GetTemplateForSoundType(SoundClipType type) const;
    /// At the listener, a step ahead of it; none without a listener.
    std::optional<Vector3> ListenerPlace() const;
    void OnBackgroundChanged(bool isHidden) { PauseAllSounds(isHidden, ApplicationPauseSource); }

    Ref<Sound::StreamingAudioBuffer> streamingAudioBuffer;
    bool audioDisabled = false;
    float mainVolume = 1;
    Ref<AudioListener> currentListener;
    Ref<SoundObject> currentMusic;
    Vector3 listenerLastPosition{};
    OrderedMap<std::string, std::shared_ptr<SoundItem>> items;

    AUTHORED_FIELDS(SoundsManager, Behaviour, ListenerReference, AudioCategories, SoundSettings, SimpleSoundTemplate,
                    NativeSoundTemplate, StreamingSoundTemplate, Persistent, UnloadClipsOnDestroy,
                    UsePooledAudioObjects, PlayWithZeroVolume);
};

/// Empty; it only marks an object.
class SoundsSettings : public Behaviour {
    AUTHORED_FIELDS(SoundsSettings, Behaviour);
};

}  // namespace Modules::Obsolete::Sound
