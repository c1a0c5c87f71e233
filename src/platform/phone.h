#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Platform {

enum class NetworkReachability { NotReachable = 0, ViaCarrierData = 1, ViaLocalAreaNetwork = 2 };

/// A language as ISO 639 and a country as ISO 3166, such as "en" and "US". The country may be empty.
struct Locale {
    /// Reads the POSIX form, such as "pt_BR.UTF-8". Anything that names no language is American English.
    static Locale Parse(std::string_view name);

    std::string language;
    std::string country;
};

/// The phone's answer to a request for its advertising identifier.
struct AdvertisingId {
    std::string id;
    bool trackingEnabled = true;
    std::string error;
};

/// The Android phone that the game believes it runs on. Tests script it through its setters.
class Phone {
public:
    static constexpr const char* productName = "Hosework";
    static constexpr const char* appVersion = "1.0.0";
    static constexpr const char* packageName = "com.kestro.hosework";
    static constexpr const char* operatingSystem = "Android";
    static constexpr const char* model = "Desktop phone";

    /// The running game's phone.
    static Phone& Get();

    Phone();

    /// Readable on any thread; Wi-Fi by default.
    NetworkReachability Reachability() const { return reachability; }
    bool IsOnline() const { return Reachability() != NetworkReachability::NotReachable; }
    void SetReachability(NetworkReachability value);
    Engine::Event<NetworkReachability> ReachabilityChanged;

    /// From `LANG`.
    const Locale& GetLocale() const { return locale; }

    bool IsDebugBuild() const { return debugBuild; }
    void SetDebugBuild(bool value) { debugBuild = value; }

    /// Off unless a test asks: the game then behaves as its desktop build for Windows would.
    bool IsDesktopPlayer() const { return desktopPlayer; }
    void SetDesktopPlayer(bool value) { desktopPlayer = value; }

    int ApiLevel() const { return apiLevel; }

    /// The stand-in has one fixed identity, which tells nothing of the real machine and keeps runs repeatable.
    const std::string& DeviceId() const { return deviceId; }
    void SetDeviceId(std::string value) { deviceId = std::move(value); }

    bool SupportsAdvertisingId() const { return supportsAdvertisingId; }

    /// Answers on a later frame.
    void RequestAdvertisingId(Engine::Callback<const AdvertisingId&> answer);

    /// The app's own folders, inside the profile. They exist once asked for.
    std::filesystem::path DataFolder() const;
    std::filesystem::path CacheFolder() const;

    /// Journals an http or https address and hands it to the browser. Any other is refused with a warning.
    bool OpenUrl(const std::string& url);

    /// With no browser, as in tests and scripted play, addresses only reach the journal.
    void SetBrowser(std::function<void(const std::string& url)> value) { browser = std::move(value); }

private:
    std::atomic<NetworkReachability> reachability = NetworkReachability::ViaLocalAreaNetwork;
    Locale locale;
    std::atomic<bool> debugBuild = false;
    bool desktopPlayer = false;
    int apiLevel = 33;
    bool supportsAdvertisingId = true;
    std::string deviceId = "5f1c0a7e93b24d68a0c4e17d2b96f381";
    AdvertisingId advertisingId{"3d8f6c52-71ab-4e09-9c35-b8e2047a61df", true, ""};
    std::function<void(const std::string&)> browser;
};

}  // namespace Platform
