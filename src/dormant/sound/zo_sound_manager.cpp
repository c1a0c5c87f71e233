/*
 * Forwards sound commands to a set of C-style functions and turns that library's callbacks into
 * events. Each command first makes sure the library has been initialised, then passes its text as
 * C strings and its position as three floats. The library functions have empty bodies here, so
 * commands pass through without effect.
 */
#include "dormant/sound/zo_sound_manager.h"

#include "framework/logging/custom_debug.h"

namespace Modules::Obsolete::Sound {
namespace {

// The state shared by the static methods of ZoSoundManager, which reach it through Slot.
struct Bridge {
    bool initialized = false;
    General::SharedEvent<std::string> onStoppedSound;
    General::SharedEvent<std::string> onErrorSound;
};

constexpr float defaultMinDistance = 1;
constexpr float defaultMaxDistance = 500;
constexpr float defaultRolloff = 1;

}  // namespace

void ZoSoundsManagerInit(int, ZoCallbackDelegate, ZoCallbackDelegate) {}
void ZoSoundsManagerPlaySound(const char*, const char*, float, float, bool, float, float, float, float, float, float) {}
void ZoSoundsManagerUpdateSound(const char*, float, float, bool, float, float, float, float, float, float) {}
void ZoSoundsManagerStopSound(const char*) {}
void ZoSoundsManagerPauseSound(const char*, bool) {}
void ZoSoundsManagerSetListenerPosition(float, float, float) {}

// Subscribing does not initialise the library; only Initialize and the commands do.
General::SharedEvent<std::string>& ZoSoundManager::OnStoppedSound() {
    return Slot<Bridge>().onStoppedSound;
}

General::SharedEvent<std::string>& ZoSoundManager::OnErrorSound() {
    return Slot<Bridge>().onErrorSound;
}

void ZoSoundManager::Initialize() {
    // The exchange sets the flag and returns its old value: the first call gets false and goes on,
    // later ones get true and leave. The flag is already set when the library is called, so a
    // nested call cannot initialise twice.
    if (std::exchange(Slot<Bridge>().initialized, true)) return;
    ZoSoundsManagerInit(SOURCE_AMOUNT, &OnStoppedSoundCallback, &OnErrorSoundCallback);
}

void ZoSoundManager::PlaySound(const std::string& uid, const std::string& filePath, float volume, float pitch,
                               bool looped, Vector3 position, float minDistance, float maxDistance, float rolloff) {
    Initialize();
    ZoSoundsManagerPlaySound(uid.c_str(), filePath.c_str(), volume, pitch, looped, position.x, position.y, position.z,
                             minDistance, maxDistance, rolloff);
}

void ZoSoundManager::PlaySound(const std::string& fileName) {
    // The file name doubles as the id, so StopSound, PauseSound and UpdateSound take that same
    // name for a sound started this way.
    PlaySound(fileName, fileName, 1, 1, false, Vector3(0), defaultMinDistance, defaultMaxDistance, defaultRolloff);
}

void ZoSoundManager::UpdateSound(const std::string& uid, float volume, float pitch, bool looped, Vector3 position,
                                 float minDistance, float maxDistance, float rolloff) {
    Initialize();
    ZoSoundsManagerUpdateSound(uid.c_str(), volume, pitch, looped, position.x, position.y, position.z, minDistance,
                               maxDistance, rolloff);
}

void ZoSoundManager::StopSound(const std::string& uid) {
    Initialize();
    ZoSoundsManagerStopSound(uid.c_str());
}

void ZoSoundManager::PauseSound(const std::string& uid, bool pause) {
    Initialize();
    ZoSoundsManagerPauseSound(uid.c_str(), pause);
}

void ZoSoundManager::SetListenerPosition(Vector3 position) {
    Initialize();
    ZoSoundsManagerSetListenerPosition(position.x, position.y, position.z);
}

void ZoSoundManager::OnStoppedSoundCallback(const char* uid) {
    // A null id is raised as an empty string, since a std::string must not be built from a null
    // pointer.
    OnStoppedSound().Raise(uid ? uid : "");
}

void ZoSoundManager::OnErrorSoundCallback(const char* eror) {
    const std::string text = eror ? eror : "";
    General::CustomDebug::Log(text);
    OnErrorSound().Raise(text);
}

}  // namespace Modules::Obsolete::Sound
