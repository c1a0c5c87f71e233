#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/assets/asset_link.h"
#include "framework/logging/custom_debug.h"

namespace Modules::Obsolete::Sound {

using General::AssetLink;
using General::CustomDebug;

class SoundItem;
class SoundsCategory;
class SoundsManager;
class SoundSettings;

enum class SoundLoopMode { DoNotLoop = 0, LoopSubitem = 1, LoopSequence = 2 };
enum class SoundPickSubItemMode { Disabled = 0, Random = 1, RandomNotSameTwice = 2, Sequence = 3, Simultaneously = 4 };
enum class SoundClipType { Unknown = 0, Clip = 1, StreamingClip = 2, Native = 3 };
ENUM_NAMES(SoundLoopMode, DoNotLoop, LoopSubitem, LoopSequence);
ENUM_NAMES(SoundPickSubItemMode, Disabled, Random, RandomNotSameTwice, Sequence, Simultaneously);
ENUM_NAMES(SoundClipType, Unknown, Clip, StreamingClip, Native);

namespace SoundUtility {

/// The speed factor of a shift in semitones.
float TransformPitch(float pitchSemiTones);

}  // namespace SoundUtility

/// One clip variant of a sound, and how it is varied each time it plays.
class SoundSubItem : public Object {
public:
    std::string Name() const { return clipref.Name(); }
    /// Derived: a clip of its own, else a clip among the streaming assets. `Native` is never derived.
    SoundClipType SubItemType() const;
    void SetSubItemType(SoundClipType) {}
    std::shared_ptr<AudioClip> Clip();
    void SetClip(const std::shared_ptr<Asset>& value);
    float SummedProbability() const { return summedProbability; }
    void SetSummedProbability(float value) { summedProbability = value; }

    void Initialize(const std::shared_ptr<SoundItem>& item) { Item = item; }
    /// 2^(shift / 12), varied by up to `RandomPitch` semitones either way.
    float GetPitch() const;

    std::shared_ptr<AudioClip> clip;
    AssetLink clipref;
    float Probability = 1;
    float Volume = 1;
    float PitchShift = 0;  ///< Semitones.
    float Pan2D = 0;
    float Delay = 0;  ///< Seconds.
    float RandomPitch = 0;
    float RandomVolume = 0;
    float RandomDelay = 0;
    float FadeIn = 0;   ///< Seconds, when the object starts.
    float FadeOut = 0;  ///< Seconds, when the module stops the object.
    bool RandomStartPosition = false;
    bool AndroidIsStreaming = false;  ///< A streaming clip plays while it still loads.
    std::weak_ptr<SoundItem> Item;

private:
    float summedProbability = -1;

    AUTHORED_RECORD(SoundSubItem, clip, clipref, Probability, Volume, PitchShift, Pan2D, Delay, RandomPitch,
                    RandomVolume, RandomDelay, FadeIn, FadeOut, RandomStartPosition, AndroidIsStreaming);
};

/// A named sound: its variants, and how they are chosen, looped, limited and delayed.
class SoundItem : public Object, public std::enable_shared_from_this<SoundItem> {
public:
    static constexpr float MIN_TIME_BETWEEN_PLAY_CALLS = 0.05f;

    std::shared_ptr<SoundsCategory> Category() const { return category.lock(); }

    void Initialize(const std::shared_ptr<SoundsCategory>& categ);
    /// Each variant's share of the total weight, summed up to and including it.
    void ComputeNormalizedProbability();
    /// None, or one variant; `Simultaneously` gives the next one in order.
    std::optional<std::vector<std::shared_ptr<SoundSubItem>>> ChooseSubItems(SoundPickSubItemMode pickMode);
    int ChooseRandomSubitem(bool allowSameElementTwiceInRow);
    int ChooseNextSubItem(int length);
    void ResetLastChosen() { lastChosen = -1; }

    std::string Name;
    SoundLoopMode Loop = SoundLoopMode::DoNotLoop;
    int loopSequenceCount = 0;
    bool DestroyOnLoad = true;
    float Volume = 1;
    SoundPickSubItemMode SubItemPickMode = SoundPickSubItemMode::RandomNotSameTwice;
    int MaxInstanceCount = 0;  ///< 0 or less: no limit.
    bool SkipWhenExeeded = false;
    float Delay = 0;
    float OverlapTime = 0;  ///< Above 0: a playing object plays the item again after this many seconds.
    float MinTimeBetweenPlays = 0.05f;
    bool overrideSourceSettings = false;
    float sourceMinDistance = 1;
    float sourceMaxDistance = 500;
    float delayBetweenSubItemsInSequence = -1;  ///< Negative: all variants of a simultaneous item at once.
    Ref<SoundSettings> SoundSettingsOverride;
    std::vector<std::shared_ptr<SoundSubItem>> subItems;
    int lastChosen = -1;
    double lastPlayedTime = -1;  ///< System seconds.

private:
    std::weak_ptr<SoundsCategory> category;

    AUTHORED_RECORD(SoundItem, Name, Loop, loopSequenceCount, DestroyOnLoad, Volume, SubItemPickMode, MaxInstanceCount,
                    SkipWhenExeeded, Delay, OverlapTime, MinTimeBetweenPlays, overrideSourceSettings, sourceMinDistance,
                    sourceMaxDistance, delayBetweenSubItemsInSequence, SoundSettingsOverride, subItems);
};

/// A group of items with a volume, under an optional parent category.
class SoundsCategory : public Object, public std::enable_shared_from_this<SoundsCategory> {
public:
    SoundsCategory() = default;
    explicit SoundsCategory(const Ref<SoundsManager>& soundsManager) : soundsManager(soundsManager) {}

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }
    /// Reads the parent link as resolved so far; it does not resolve it.
    float VolumeTotal() const;
    std::shared_ptr<SoundsCategory> ParentCategory();
    void SetParentCategory(const std::shared_ptr<SoundsCategory>& value);
    const Ref<SoundsManager>& GetSoundsManager() const { return soundsManager; }

    void Initialize(const Ref<SoundsManager>& manager);

    std::string Name;
    std::string parentCategoryName;
    Ref<SoundSettings> SoundSettingsOverride;
    std::vector<std::shared_ptr<SoundItem>> AudioItems;

private:
    float volume = 1;
    Ref<SoundsManager> soundsManager;
    std::weak_ptr<SoundsCategory> parentCategory;

    AUTHORED_RECORD(SoundsCategory, Name, volume, parentCategoryName, SoundSettingsOverride, AudioItems);
};

}  // namespace Modules::Obsolete::Sound
