#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/singletons/scriptable_singleton.h"

namespace Modules::Obsolete::Sound {

/// How much the streaming buffer keeps, and how it lets go.
class ZoSoundsSettings : public General::ScriptableSingleton<ZoSoundsSettings> {
public:
    float MaxBufferSize() const { return maxBufferSize; }
    float ClipsSizeToUnload() const { return clipsSizeToUnload; }
    float DelayToUnloadClip() const { return delayToUnloadClip; }

    float maxBufferSize = 10;        ///< Megabytes of cached clips above which clips are unloaded.
    float clipsSizeToUnload = 5;     ///< Megabytes that one pass frees at least, when enough clips are unused.
    float delayToUnloadClip = 0.5f;  ///< Seconds between the releases of successive unloaded clips.

private:
    AUTHORED_FIELDS(ZoSoundsSettings, Asset, maxBufferSize, clipsSizeToUnload, delayToUnloadClip);
};

/// Loads the clips of streaming sounds from the streaming assets on demand, and unloads the oldest unused ones when
/// the cache grows too big.
class StreamingAudioBuffer : public Behaviour {
public:
    static constexpr const char* STREAMING_ASSETS_FOLDER = "StreamingAssets";
    /// Bytes to megabytes, as the buffer has always counted them.
    static constexpr float MB_MULTIPLIER = 9.7e-7f;

    /// A cached clip and what it weighs.
    struct BufferItem {
        BufferItem(std::shared_ptr<AudioClip> clipParam, float memorySizeParam)
            : Clip(std::move(clipParam)), MemorySize(memorySizeParam) {}
        /// The real time since start-up.
        void UpdateLastLoadTime();

        std::shared_ptr<AudioClip> Clip;
        float MemorySize = 0;  ///< Megabytes.
        float LastLoadTime = std::numeric_limits<float>::max();
    };

    /// Answers at once for a cached clip, else once it has loaded; every request for a clip that is loading is
    /// answered with it. A clip that cannot be read is answered with none.
    void LoadClip(const std::string& clipName, const std::string& clipPath, bool isStreaming,
                  Callback<std::shared_ptr<AudioClip>> onFinish);
    /// Forgets a cached clip and lets it go after `time` seconds.
    void UnloadClip(const std::string& clipName, float time = 0);
    void UnloadAssets();
    bool IsBufferUnloadingAssets() const { return isBufferUnloadingAssets; }
    void SetIsBufferUnloadingAssets(bool value);

    float CurrentBufferSize() const { return currentBufferSize; }
    const BufferItem* CachedClip(const std::string& clipName) const;
    bool IsLoading(const std::string& clipName) const { return loadingClips.contains(clipName); }

private:
    void OnCreated() override;
    Task LoadClipRoutine(std::string clipName, std::string clipPath, bool isStreaming);
    Task ReleaseAfter(std::shared_ptr<AudioClip> clip, float time);
    void IncreaseBufferSize(float clipSize);
    void UnloadAssetsFromBuffer();

    OrderedMap<std::string, BufferItem> cachedClips;
    /// The clips being loaded, with everyone who waits for them.
    std::map<std::string, std::vector<Callback<std::shared_ptr<AudioClip>>>> loadingClips;
    std::string streamingAssetsPath;
    float currentBufferSize = 0;
    bool isBufferUnloadingAssets = false;

    AUTHORED_FIELDS(StreamingAudioBuffer, Behaviour);
};

}  // namespace Modules::Obsolete::Sound
