#pragma once

#include "framework/native/shared_event.h"

namespace Modules::Obsolete::Sound {

/// The shape of the native sound library's callbacks: one text.
using ZoCallbackDelegate = void (*)(const char* text);

// The native sound library's entry points. The phone's build carries no such library: they return at once, and
// neither callback ever comes.
void ZoSoundsManagerInit(int sources, ZoCallbackDelegate callbackStop, ZoCallbackDelegate callbackError);
void ZoSoundsManagerPlaySound(const char* uid, const char* filePath, float volume, float pitch, bool looped, float x,
                              float y, float z, float minDistance, float maxDistance, float rolloff);
void ZoSoundsManagerUpdateSound(const char* uid, float volume, float pitch, bool looped, float x, float y, float z,
                                float minDistance, float maxDistance, float rolloff);
void ZoSoundsManagerStopSound(const char* uid);
void ZoSoundsManagerPauseSound(const char* uid, bool pause);
void ZoSoundsManagerSetListenerPosition(float x, float y, float z);

/// The bridge to the native sound library, which is set up on the first call.
class ZoSoundManager {
public:
    static constexpr int SOURCE_AMOUNT = 28;

    /// The id of a native sound that has ended. Any thread may subscribe.
    static General::SharedEvent<std::string>& OnStoppedSound();
    static General::SharedEvent<std::string>& OnErrorSound();

    static void Initialize();
    static void PlaySound(const std::string& uid, const std::string& filePath, float volume, float pitch, bool looped,
                          Vector3 position, float minDistance, float maxDistance, float rolloff);
    /// Unlooped, at the origin.
    static void PlaySound(const std::string& fileName);
    static void UpdateSound(const std::string& uid, float volume, float pitch, bool looped, Vector3 position,
                            float minDistance, float maxDistance, float rolloff);
    static void StopSound(const std::string& uid);
    static void PauseSound(const std::string& uid, bool pause);
    static void SetListenerPosition(Vector3 position);

    static void OnStoppedSoundCallback(const char* uid);
    static void OnErrorSoundCallback(const char* eror);
};

}  // namespace Modules::Obsolete::Sound
