#pragma once

#include "engine/engine.h"

namespace Engine {
class Texture;
}

// Plug-in features that Android does not have. They keep their operations so that callers need not ask.
namespace Modules::General {

/// Low-memory warnings; no native code sends one here.
class ZoMemoryWarningManager {
public:
    static void Initialize() { Slot<ZoMemoryWarningManager>().initialized = true; }

    static void RegisterMemoryWarning(const Callback<>& callback) {
        Initialize();
        Slot<ZoMemoryWarningManager>().OnMemoryWarning.Add(callback);
    }

    static void UnregisterMemoryWarning(const Callback<>& callback) {
        Initialize();
        Slot<ZoMemoryWarningManager>().OnMemoryWarning.Remove(callback);
    }

    static void MemoryWarningCallback() { Slot<ZoMemoryWarningManager>().OnMemoryWarning.Raise(); }

private:
    Event<> OnMemoryWarning;
    bool initialized = false;
};

/// The system's rating prompt.
struct ZoRatePopupManager {
    static bool IsAvalaiblePopUp() { return false; }
    static void ShowPopUp() {}
};

/// The history of system swipes.
struct ZoSwipeHandlerManager {
    static void Refresh() {}
    static std::string PopHistory() { return {}; }
};

/// The system's share sheet.
struct ZoSystemSharingManager {
    static void Share(std::string_view /*text*/, std::string_view /*imagePath*/, std::string_view /*url*/) {}
    static void Share(std::string_view /*text*/, const Texture& /*imageTexture*/, std::string_view /*url*/) {}
    static void Share(std::string_view /*text*/, std::span<const std::uint8_t> /*imageBytes*/, int /*widthImage*/,
                      int /*heightImage*/, std::string_view /*url*/) {}
};

}  // namespace Modules::General
