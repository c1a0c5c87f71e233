/*
 * Finds sound items by name, picks their variants and plays them on pooled sound objects, with the
 * static calls forwarding to the single manager. A play passes the replay guard and the instance
 * limit in `Play`, then the variant choice in `PlayAudioItem`, and ends in `PlayAudioSubItem`,
 * which sets up a copy and starts it. Stopping, pausing and counting work on
 * `GetPlayingAudioObjects`, a filtered copy of the registered objects. Music is one remembered
 * object on top of the same path. `OnFrame` advances the clock that the replay guard reads.
 */
#include "dormant/sound/sounds_manager.h"

#include "dormant/sound/streaming_audio_buffer.h"
#include "dormant/sound/zo_sound_manager.h"
#include "engine/audio/audio_listener.h"
#include "framework/extensions/scene_object_extension.h"

namespace Modules::Obsolete::Sound {
namespace {

/// The clock of the replay guard, and the scratch lists of the queries.
struct SharedState {
    // Below zero until the first `UpdateSystemTime`, which starts the clock at 0.
    double lastSystemTime = -1;
    double systemDeltaTime = -1;
    double systemTime = -1;
    std::vector<Ref<SoundObject>> matchesList;
    std::vector<std::string> matchesListString;
};

// Compared with a squared length, so it means a move of about 0.00001 units.
constexpr float minPositionChange = 9.99999944e-11f;
constexpr const char* noListenerWarning = "No audio listener found in the scene";

SharedState& Shared() {
    return Slot<SharedState>();
}

void WarnMissingItem(const std::string& audioID) {
    CustomDebug::LogWarning("Audio item with name '" + audioID + "' does not exist");
}

}  // namespace

Ref<SoundObject> SoundsManager::Play(const std::string& audioID) {
    const Ref<SoundsManager> manager = Instance();
    // Without a place of its own the sound goes just in front of the listener; with no listener
    // nothing is played.
    const std::optional<Vector3> place = manager->ListenerPlace();
    if (!place) return nullptr;
    return manager->Play(audioID, 1, *place, nullptr, false);
}

Ref<SoundObject> SoundsManager::Play(const std::string& audioID, const Ref<Transform>& parentObj) {
    // With no parent the sound is put at the world origin, and `PlayAudioSubItem` hangs it under
    // the manager.
    return Play(audioID, parentObj ? parentObj->Position() : Vector3(0), parentObj, 1);
}

Ref<SoundObject> SoundsManager::Play(const std::string& audioID, Vector3 pos) {
    return Play(audioID, pos, nullptr, 1);
}

Ref<SoundObject> SoundsManager::Play(const std::string& audioID, Vector3 worldPosition, const Ref<Transform>& parentObj,
                                     float volume) {
    return Instance()->Play(audioID, volume, worldPosition, parentObj, false);
}

Ref<SoundObject> SoundsManager::Play(const std::string& audioID, float, Vector3 worldPosition,
                                     const Ref<Transform>& parentObj, bool playWithoutAudioObject,
                                     const Ref<SoundObject>&) {
    if (audioDisabled) return nullptr;
    const std::shared_ptr<SoundItem> item = GetAudioItem(audioID);
    if (!item) {
        WarnMissingItem(audioID);
        return nullptr;
    }
    // Refuses a repeat that comes too soon: with a minimum of 0.5 s and a last play at 10.0, a
    // call at 10.3 returns null and one at 10.5 goes through. A last time of zero or less counts
    // as not played yet.
    if (item->lastPlayedTime > 0 && SystemTime() < item->lastPlayedTime + item->MinTimeBetweenPlays) return nullptr;
    // A limit below 1 means no limit. Paused copies are not counted, while those fading out still
    // are. With a limit of 3 and three playing, the new call is either dropped or makes the first
    // one stop, so four can be heard during its fade-out.
    if (item->MaxInstanceCount >= 1) {
        const std::vector<Ref<SoundObject>> playing = GetPlayingAudioObjects(audioID, false);
        if (static_cast<int>(playing.size()) >= item->MaxInstanceCount) {
            if (item->SkipWhenExeeded) return nullptr;
            // Objects keep no start time, so the oldest is the first listed.
            const Ref<SoundObject>& oldest = playing.front();
            oldest->Stop(oldest->SubItem() ? oldest->SubItem()->FadeOut : 0);
        }
    }
    if (item->SubItemPickMode != SoundPickSubItemMode::Simultaneously)
        return PlayAudioItem(item, worldPosition, parentObj, playWithoutAudioObject);
    // Clears the recorded choice before a run through the variants. One pick is played here and
    // the task makes the rest, so three variants give one play now and two later. The caller gets
    // only the first object.
    item->lastChosen = -1;
    const Ref<SoundObject> first = PlayAudioItem(item, worldPosition, parentObj, playWithoutAudioObject);
    Run(PlayNextSubItems(item, worldPosition, parentObj, playWithoutAudioObject, nullptr));
    return first;
}

Ref<SoundObject> SoundsManager::PlayAudioItem(const std::shared_ptr<SoundItem>& sndItem, Vector3 worldPosition,
                                              const Ref<Transform>& parentObj, bool, const Ref<SoundObject>&) {
    const std::optional<std::vector<std::shared_ptr<SoundSubItem>>> chosen =
        sndItem->ChooseSubItems(sndItem->SubItemPickMode);
    // Leaves before `lastPlayedTime` is set, so a pick that yields nothing does not start the
    // replay guard.
    if (!chosen || chosen->empty()) return nullptr;
    sndItem->lastPlayedTime = SystemTime();
    // When several variants are chosen, the caller gets the result of the last one, which is null
    // if that one could not be played.
    Ref<SoundObject> last;
    for (const std::shared_ptr<SoundSubItem>& subItem : *chosen) {
        if (!subItem) continue;
        last = PlayAudioSubItem(sndItem->Category(), sndItem, subItem, worldPosition, parentObj, false, nullptr);
    }
    return last;
}

Ref<SceneObject> SoundsManager::GetTemplateForSoundType(SoundClipType type) const {
    switch (type) {
        case SoundClipType::Clip:
            return SimpleSoundTemplate;
        case SoundClipType::StreamingClip:
            return StreamingSoundTemplate;
        case SoundClipType::Native:
            return NativeSoundTemplate;
        // `PlayAudioSubItem` reports the null as a missing template and plays nothing.
        default:
            return nullptr;
    }
}

Ref<SoundObject> SoundsManager::PlayAudioSubItem(const std::shared_ptr<SoundsCategory>& audioCategory,
                                                 const std::shared_ptr<SoundItem>& audioItem,
                                                 const std::shared_ptr<SoundSubItem>& subItem, Vector3 worldPosition,
                                                 const Ref<Transform>& parentObj, bool,
                                                 const Ref<SoundObject>& existingAudioObj,
                                                 const std::function<void(const Ref<SoundObject>&)>& onLoad) {
    const Ref<SceneObject> objectTemplate = GetTemplateForSoundType(subItem->SubItemType());
    if (!objectTemplate) {
        CustomDebug::LogError(fmt::format("No sound template for {}/{} of type {}",
                                          audioCategory ? audioCategory->Name : "", audioItem->Name,
                                          EnumName(subItem->SubItemType())));
        CustomDebug::LogError("Clip path: " + subItem->clipref.FullPath());
        return nullptr;
    }
    float volume = subItem->Volume;
    // The variation goes both ways and is then clamped: 0.8 with a variation of 0.3 is drawn from
    // 0.5 to 1.1 and ends at 1 at most.
    if (subItem->RandomVolume != 0)
        volume = Mathf::Clamp01(volume + Random::Range(-subItem->RandomVolume, subItem->RandomVolume));
    // Uses the same factors as `SoundObject::OnFrame`, so the volume does not jump when that first
    // recomputes it.
    const float master = mainVolume * (audioCategory ? audioCategory->VolumeTotal() : 1) * audioItem->Volume;
    // Tested before anything is cloned, so a silent sound takes no copy from the pool unless
    // `PlayWithZeroVolume` asks for it.
    if (!PlayWithZeroVolume && volume * master <= 0) return nullptr;

    // The last assignment wins: the item's settings go before the category's, and those before the
    // manager's own.
    Ref<Sound::SoundSettings> parameters = SoundSettings;
    if (audioCategory && audioCategory->SoundSettingsOverride) parameters = audioCategory->SoundSettingsOverride;
    if (audioItem->SoundSettingsOverride) parameters = audioItem->SoundSettingsOverride;

    Ref<SoundObject> soundObject = existingAudioObj;
    // An object that was passed in keeps its parent and place; only a new copy is positioned.
    if (!soundObject) {
        // There are no scene loads here, so every copy outlives them, whatever the item's `DestroyOnLoad`.
        const Ref<SceneObject> copy = General::Obsolete::ObjectPoolHelper::Clone(objectTemplate, true);
        const Ref<Transform> transform = copy->GetTransform();
        transform->SetParent(parentObj ? parentObj : GetTransform());
        // Set after the parent, so the copy ends up at the given world position wherever the
        // parent stands.
        transform->SetPosition(worldPosition);
        transform->SetRotation(Quaternion(1, 0, 0, 0));
        soundObject = copy->GetComponent<SoundObject>();
    }
    soundObject->GetObject()->SetName("SoundObject:" + subItem->clipref.Name());
    soundObject->SetSubItem(subItem);
    // The shared settings come first and the values of the item and variant follow. In the other
    // order `CopyParameters` would overwrite the distances, volume, pan and pitch set below.
    if (parameters) soundObject->ApplySettings(parameters);
    if (audioItem->overrideSourceSettings) {
        soundObject->SetMinDistance(audioItem->sourceMinDistance);
        soundObject->SetMaxDistance(audioItem->sourceMaxDistance);
    }
    soundObject->SetVolume(volume);
    soundObject->SetMasterVolume(master);
    // Only this mode makes the output itself repeat; with other loop modes the clip runs once.
    soundObject->SetLoop(audioItem->Loop == SoundLoopMode::LoopSubitem);
    soundObject->SetPan(subItem->Pan2D);
    soundObject->SetPitch(subItem->GetPitch());
    // The three delays add up: a random delay of up to 0.5, a variant delay of 0.2 and an item
    // delay of 1 start the sound after 1.2 to 1.7 s.
    const float randomDelay = subItem->RandomDelay > 0 ? Random::Range(0.0f, subItem->RandomDelay) : 0;
    soundObject->Play(randomDelay + subItem->Delay + audioItem->Delay, subItem->FadeIn);
    if (onLoad) onLoad(soundObject);
    return soundObject;
}

// Takes its arguments by value because the task outlives the call that started it, and references
// would dangle after the first wait.
Task SoundsManager::PlayNextSubItems(std::shared_ptr<SoundItem> soundItem, Vector3 worldPosition,
                                     Ref<Transform> parentObj, bool, Ref<SoundObject>) {
    // Noted at the start to tell a sound that never had a parent from one whose parent is
    // destroyed during the waits. The first goes on playing, the second skips its remaining picks.
    const bool hasParent = parentObj.WasSet();
    // Starts at 1 because `Play` has made the first pick. The index only counts; which variant
    // plays is decided in `PlayAudioItem`, and that path skips the replay guard and the instance
    // limit.
    for (std::size_t i = 1; i < soundItem->subItems.size(); ++i) {
        // A negative delay means no wait at all, so the remaining picks follow at once.
        if (soundItem->delayBetweenSubItemsInSequence >= 0) co_await Seconds(soundItem->delayBetweenSubItemsInSequence);
        if (hasParent && !parentObj) continue;
        PlayAudioItem(soundItem, worldPosition, parentObj);
    }
}

Ref<SoundObject> SoundsManager::PlayMusic(const std::string& audioID) {
    return PlayMusic(audioID, 1, 0, 0);
}

Ref<SoundObject> SoundsManager::PlayMusic(const std::string& audioID, float volume, float delay, float) {
    const Ref<SoundsManager> manager = Instance();
    const std::optional<Vector3> place = manager->ListenerPlace();
    if (!place) return nullptr;
    return manager->_PlayMusic(audioID, *place, nullptr, volume, delay);
}

Ref<SoundObject> SoundsManager::_PlayMusic(const std::string& audioID, Vector3 position,
                                           const Ref<Transform>& parentObj, float volume, float) {
    // The old piece fades out over its own variant's time while the new one starts, so the two
    // overlap.
    if (currentMusic && currentMusic->IsPlaying())
        currentMusic->Stop(currentMusic->SubItem() ? currentMusic->SubItem()->FadeOut : 0);
    // `Play` can return null, for example for an unknown name or while audio is disabled. There is
    // then no current music, though the old piece has already been told to stop.
    currentMusic = Play(audioID, volume, position, parentObj, false);
    // Has to follow `Play`, since `OnPop` clears the flag on a reused copy. `OnLateFrame` reads it
    // to repeat the piece through `PlayMusic`.
    if (currentMusic) currentMusic->SetIsMusic(true);
    return currentMusic;
}

bool SoundsManager::StopMusic(float fadeOut) {
    return Instance()->_StopMusic(fadeOut);
}

bool SoundsManager::_StopMusic(float fadeOut) {
    if (!currentMusic) return false;
    currentMusic->Stop(fadeOut);
    // Forgotten at once, even if the fade still runs, so the music calls treat the fading piece as
    // gone.
    currentMusic = nullptr;
    return true;
}

bool SoundsManager::PauseMusic(float fadeOut) {
    return Instance()->_PauseMusic(fadeOut);
}

bool SoundsManager::_PauseMusic(float fadeOut) {
    if (!currentMusic) return false;
    // The empty string is the pause source of the music calls. `_UnpauseMusic` has to release the
    // same one, and the piece stays silent while another source, such as "DisableAudio", still
    // holds it.
    currentMusic->Pause(true, "", fadeOut);
    return true;
}

bool SoundsManager::UnpauseMusic(float fadeIn) {
    return Instance()->_UnpauseMusic(fadeIn);
}

bool SoundsManager::_UnpauseMusic(float fadeIn) {
    // A piece counts as paused only once its fade-out is over, so a call during the fade returns
    // false.
    if (!currentMusic || !currentMusic->IsPaused()) return false;
    currentMusic->Pause(false, "", fadeIn);
    return true;
}

bool SoundsManager::IsMusicPaused() {
    return Instance()->_IsMusicPaused();
}

bool SoundsManager::_IsMusicPaused() const {
    return currentMusic && currentMusic->IsPaused();
}

Ref<SoundObject> SoundsManager::GetCurrentMusic() {
    return Instance()->currentMusic;
}

bool SoundsManager::Stop(const std::string& audioID, float fadeOut) {
    if (!Instance()->GetAudioItem(audioID)) {
        WarnMissingItem(audioID);
        return false;
    }
    // Paused sounds are left out, so they are neither stopped nor reflected in the result. False
    // without a warning means that the item exists but was not playing.
    const std::vector<Ref<SoundObject>> playing = GetPlayingAudioObjects(audioID, false);
    for (const Ref<SoundObject>& soundObject : playing) soundObject->Stop(fadeOut);
    return !playing.empty();
}

bool SoundsManager::Stop(const std::string& audioID, const Ref<Transform>& parentTransform, float fadeOut) {
    if (!Instance()->GetAudioItem(audioID)) {
        WarnMissingItem(audioID);
        return false;
    }
    const std::vector<Ref<SoundObject>> playing = GetPlayingAudioObjects(audioID, false);
    for (const Ref<SoundObject>& soundObject : playing) {
        if (soundObject->GetTransform()->Parent() == parentTransform) soundObject->Stop(fadeOut);
    }
    return !playing.empty();
}

void SoundsManager::StopAllSounds(float fadeOut) {
    // Includes paused sounds, which would otherwise stay behind and could be resumed later.
    for (const Ref<SoundObject>& soundObject : GetPlayingAudioObjects("", true)) soundObject->Stop(fadeOut);
}

void SoundsManager::PauseCategory(const std::string& categoryName, const std::string& pauseSource) {
    for (const Ref<SoundObject>& soundObject : GetPlayingAudioObjects("", false)) {
        // Parent categories match too, so pausing a parent also pauses the sounds of its children.
        if (soundObject->DoesBelongToCategory(categoryName)) soundObject->Pause(true, pauseSource, 0);
    }
}

bool SoundsManager::IsPlaying(const std::string& audioID) {
    return !GetPlayingAudioObjects(audioID, false).empty();
}

void SoundsManager::PauseAllSounds(bool isPaused, const std::string& pauseSource) {
    // Paused sounds are included for both directions: a release has to reach them, and a new pause
    // has to add its source to those that another source already holds.
    for (const Ref<SoundObject>& soundObject : GetPlayingAudioObjects("", true))
        soundObject->Pause(isPaused, pauseSource, 0);
}

std::vector<Ref<SoundObject>> SoundsManager::GetPlayingAudioObjects(const std::string& soundID,
                                                                    bool includePausedAudio) {
    // The scratch list is reused between calls but returned as a copy, so callers can stop sounds
    // or query again while they loop over the result.
    std::vector<Ref<SoundObject>>& matches = Shared().matchesList;
    matches.clear();
    for (const Ref<SoundObject>& soundObject : SoundObject::Registered()) {
        if (!soundObject->SubItem()) continue;  // A holder of settings, not a sound.
        const bool isPaused = soundObject->IsPaused();
        // Paused takes precedence, since a paused object may still have its playing flag set: it
        // counts only if paused sounds were asked for.
        const bool counts = (soundObject->IsPlaying() && !isPaused) || (includePausedAudio && isPaused);
        // An empty id matches all sounds.
        if (counts && (soundID.empty() || soundObject->SoundID() == soundID)) matches.push_back(soundObject);
    }
    return matches;
}

const std::vector<std::string>& SoundsManager::GetUsedClipNames() {
    // The caller gets a reference to this shared list, which the next call overwrites. A clip
    // played by two objects is listed twice.
    std::vector<std::string>& names = Shared().matchesListString;
    names.clear();
    for (const Ref<SoundObject>& soundObject : SoundObject::Registered()) {
        const std::shared_ptr<SoundSubItem>& subItem = soundObject->SubItem();
        if (!subItem || subItem->SubItemType() != SoundClipType::StreamingClip) continue;
        // Paused ones count as in use, and that covers clips still loading, because
        // `StreamingSoundObject::Play` marks its object as paused meanwhile.
        if (soundObject->IsPlaying() || soundObject->IsPaused()) names.push_back(subItem->clipref.Name());
    }
    return names;
}

Ref<AudioListener> SoundsManager::GetCurrentListener() {
    const Ref<SoundsManager> manager = InstanceIfExist();
    if (!manager) return nullptr;
    // The listener is looked up again only when the remembered one is gone, and the assigned
    // reference goes before a search of the scene.
    if (!manager->currentListener)
        manager->currentListener =
            manager->ListenerReference ? manager->ListenerReference : FindObjectOfType<AudioListener>();
    return manager->currentListener;
}

std::optional<Vector3> SoundsManager::ListenerPlace() const {
    const Ref<AudioListener> listener = GetCurrentListener();
    if (!listener) {
        CustomDebug::LogWarning(noListenerWarning);
        return std::nullopt;
    }
    const Ref<Transform> transform = listener->GetTransform();
    // A listener at (0, 1, 0) that faces (0, 0, 1) gives (0, 1, 1).
    return transform->Position() + transform->Forward();
}

std::shared_ptr<SoundsCategory> SoundsManager::GetCategory(const std::string& categoryName) const {
    for (const std::shared_ptr<SoundsCategory>& category : AudioCategories) {
        if (category->Name == categoryName) return category;
    }
    return nullptr;
}

void SoundsManager::SetCategoryVolume(const std::string& categoryName, float volume) {
    const std::shared_ptr<SoundsCategory> category = Instance()->GetCategory(categoryName);
    if (!category) return CustomDebug::LogWarning("No audio category with name " + categoryName);
    category->SetVolume(volume);
}

float SoundsManager::GetCategoryVolume(const std::string& categoryName) {
    const std::shared_ptr<SoundsCategory> category = Instance()->GetCategory(categoryName);
    if (category) return category->Volume();
    CustomDebug::LogWarning("No audio category with name " + categoryName);
    // A silent category also gives 0, so only the warning tells the two cases apart.
    return 0;
}

std::shared_ptr<SoundItem> SoundsManager::GetAudioItem(const std::string& audioID) {
    // The index is rebuilt on each lookup, so changes to the categories show at once, at the price
    // of a walk over all items. Avoid calling this in tight loops.
    ValidateSounds();
    AllSoundItems();
    const std::shared_ptr<SoundItem>* item = items.Find(audioID);
    // `Find` points into the index, which the next lookup clears, so the shared pointer is copied
    // out.
    return item ? *item : nullptr;
}

void SoundsManager::ValidateSounds() {
    for (const std::shared_ptr<SoundsCategory>& category : AudioCategories) category->Initialize(this);
}

void SoundsManager::AllSoundItems() {
    items.Clear();
    for (const std::shared_ptr<SoundsCategory>& category : AudioCategories) {
        for (const std::shared_ptr<SoundItem>& item : category->AudioItems) {
            // Names must be unique across categories: the first item found keeps the name, and
            // later ones are logged and cannot be reached by it.
            if (items.Contains(item->Name)) {
                CustomDebug::LogError(item->Name + " " + category->Name);
                continue;
            }
            items.Set(item->Name, item);
        }
    }
}

void SoundsManager::SetVolume(float value) {
    if (mainVolume == value) return;
    mainVolume = value;
    ApplyVolumeChange(value);
}

void SoundsManager::ApplyVolumeChange(float v) {
    for (const Ref<SoundObject>& soundObject : GetPlayingAudioObjects("", true)) soundObject->SetMasterVolume(v);
}

void SoundsManager::SetDisableAudio(bool value) {
    if (audioDisabled == value) return;
    // Pauses under a source name of its own, so enabling audio again leaves sounds paused that
    // another source still holds.
    PauseAllSounds(value, "DisableAudio");
    audioDisabled = value;
}

Ref<StreamingAudioBuffer> SoundsManager::StreamingAudioBuffer() {
    return General::SceneObjectExtension::GetRequiredComponent(GetObject(), streamingAudioBuffer);
}

double SoundsManager::SystemTime() {
    return Shared().systemTime;
}

void SoundsManager::UpdateSystemTime() {
    SharedState& shared = Shared();
    const double now = Time::RealNow();
    // The clock counts real seconds from the first frame: if that falls at 100 the time is 0, and
    // a frame at 100.5 makes it 0.5.
    if (shared.lastSystemTime < 0) {
        shared.systemDeltaTime = 0;
        shared.systemTime = 0;
    } else {
        shared.systemDeltaTime = now - shared.lastSystemTime;
        shared.systemTime += shared.systemDeltaTime;
    }
    shared.lastSystemTime = now;
}

void SoundsManager::UpdateListenerPosition() {
    const Ref<AudioListener> listener = GetCurrentListener();
    if (!listener) return;
    const Vector3 position = listener->GetTransform()->Position();
    const Vector3 change = position - listenerLastPosition;
    if (glm::dot(change, change) >= minPositionChange) ZoSoundManager::SetListenerPosition(position);
    listenerLastPosition = position;
}

void SoundsManager::OnFrame() {
    UpdateListenerPosition();
    // The clock stands still between these calls, so two plays within one frame see the same time,
    // and the replay guard refuses the second if the item sets a minimum above zero.
    UpdateSystemTime();
}

void SoundsManager::OnActivated() {
    // Paired with the removal in `OnDeactivated`, so that switching the manager off and on does
    // not subscribe it twice.
    Runtime::Current().BackgroundChanged.Add(this, &SoundsManager::OnBackgroundChanged);
}

void SoundsManager::OnDeactivated() {
    Runtime::Current().BackgroundChanged.Remove(this, &SoundsManager::OnBackgroundChanged);
}

void SoundsManager::OnDestroyed() {
    // Sounds are stopped before the base class takes down the singleton.
    StopAllSounds(0);
    SingletonBehaviour::OnDestroyed();
}

}  // namespace Modules::Obsolete::Sound
