/*
 * Reads clip files on demand and keeps the loaded clips in a cache limited by size. A request is
 * answered from the cache, joins a load under way, or starts a routine that reads the file, caches
 * the clip and answers everyone waiting. Each cached clip adds to a running total, and when that
 * passes the limit, one pass drops clips that no sound is using.
 */
#include "dormant/sound/streaming_audio_buffer.h"

#include "dormant/sound/sounds_manager.h"
#include "framework/assets/path_utils.h"
#include "framework/assets/www.h"

namespace Modules::Obsolete::Sound {

void StreamingAudioBuffer::BufferItem::UpdateLastLoadTime() {
    LastLoadTime = static_cast<float>(Time::RealNow());
}

void StreamingAudioBuffer::OnCreated() {
    streamingAssetsPath = General::PathUtils::AppendWwwFilePrefix(General::PathUtils::GetDataRoot());
}

const StreamingAudioBuffer::BufferItem* StreamingAudioBuffer::CachedClip(const std::string& clipName) const {
    return cachedClips.Find(clipName);
}

void StreamingAudioBuffer::LoadClip(const std::string& clipName, const std::string& clipPath, bool isStreaming,
                                    Callback<std::shared_ptr<AudioClip>> onFinish) {
    if (BufferItem* cached = cachedClips.Find(clipName)) {
        cached->UpdateLastLoadTime();
        return onFinish(cached->Clip);
    }
    // A clip already loading gets no second routine: the callback joins its list, and this
    // request's path goes unused.
    const auto [loading, isFirst] = loadingClips.try_emplace(clipName);
    loading->second.push_back(std::move(onFinish));
    if (isFirst) RunTask(this, LoadClipRoutine(clipName, clipPath, isStreaming));
}

Task StreamingAudioBuffer::LoadClipRoutine(std::string clipName, std::string clipPath, bool) {
    // The whole file is read before it plays, so a streamed clip is no different here.
    if (const std::size_t folder = clipPath.find(STREAMING_ASSETS_FOLDER); folder != std::string::npos)
        clipPath = clipPath.substr(folder + std::string_view(STREAMING_ASSETS_FOLDER).size());
    // Only what follows the folder's name is kept, slash included: "Assets/StreamingAssets/a.ogg"
    // becomes "/a.ogg". A path without that folder is appended whole.
    const General::WWW request(streamingAssetsPath + clipPath);
    while (!request.IsDone()) co_await NextFrame();
    std::shared_ptr<AudioClip> clip;
    if (request.GetError().empty()) {
        try {
            clip = AudioClip::FromBytes(request.Bytes(), clipName);
        } catch (const Error& failure) {
            Log::Warning(fmt::format("The clip {} cannot be read: {}", clipName, failure.what()));
        }
    } else {
        Log::Warning(fmt::format("The clip {} cannot be read: {}", clipName, request.GetError()));
    }
    const float size = static_cast<float>(request.Bytes().size()) * MB_MULTIPLIER;
    if (clip) cachedClips.Set(clipName, BufferItem(clip, size));
    // The list is taken out before the callbacks run, so one that asks for the same clip again
    // finds the cache, or after a failure starts a new load, and never grows the list being
    // walked.
    const auto waiting = loadingClips.extract(clipName);
    for (const Callback<std::shared_ptr<AudioClip>>& onFinish : waiting.mapped()) onFinish(clip);
    if (clip) IncreaseBufferSize(size);
}

void StreamingAudioBuffer::IncreaseBufferSize(float clipSize) {
    currentBufferSize += clipSize;
    if (currentBufferSize <= ZoSoundsSettings::Instance()->MaxBufferSize() || isBufferUnloadingAssets) return;
    isBufferUnloadingAssets = true;
    UnloadAssetsFromBuffer();
}

void StreamingAudioBuffer::UnloadAssetsFromBuffer() {
    const std::vector<std::string> used = SoundsManager::GetUsedClipNames();
    std::vector<const std::pair<std::string, BufferItem>*> byAge;
    for (const auto& entry : cachedClips) byAge.push_back(&entry);
    // A clip not requested again since its load still holds the largest float as its time, so it
    // sorts behind those served from the cache.
    std::ranges::stable_sort(byAge, {}, [](const auto* entry) { return entry->second.LastLoadTime; });
    const std::shared_ptr<ZoSoundsSettings> settings = ZoSoundsSettings::Instance();
    // Names are copied first and unloaded afterwards, because UnloadClip removes entries from the
    // map that `byAge` points into.
    std::vector<std::string> unloading;
    float sum = 0;
    for (const auto* entry : byAge) {
        if (std::ranges::find(used, entry->first) != used.end()) continue;
        unloading.push_back(entry->first);
        sum += entry->second.MemorySize;
        // The clip that crosses the threshold goes too: at 5 MB, unused clips of 2, 3 and 1 MB sum
        // to 2, 5 and 6, so all three are unloaded.
        if (sum > settings->ClipsSizeToUnload()) break;
    }
    float delay = 0;
    for (const std::string& clipName : unloading) {
        UnloadClip(clipName, delay);
        delay += settings->DelayToUnloadClip();
    }
    isBufferUnloadingAssets = false;
}

void StreamingAudioBuffer::UnloadClip(const std::string& clipName, float time) {
    const BufferItem* cached = cachedClips.Find(clipName);
    if (!cached) return;
    currentBufferSize -= cached->MemorySize;
    // The size leaves the total at once, but the routine's own copy of the pointer keeps the clip
    // alive until the delay is over.
    RunTask(this, ReleaseAfter(cached->Clip, time));
    cachedClips.Remove(clipName);
}

Task StreamingAudioBuffer::ReleaseAfter(std::shared_ptr<AudioClip> clip, float time) {
    co_await Seconds(time);
    clip.reset();
}

void StreamingAudioBuffer::UnloadAssets() {
    if (!isBufferUnloadingAssets) SetIsBufferUnloadingAssets(true);
}

// Setting true runs a whole pass whatever the buffer's size, and the pass clears the flag again
// before this returns.
void StreamingAudioBuffer::SetIsBufferUnloadingAssets(bool value) {
    if (isBufferUnloadingAssets == value) return;
    isBufferUnloadingAssets = value;
    if (value) UnloadAssetsFromBuffer();
}

}  // namespace Modules::Obsolete::Sound
