/*
 * Stands for the device: its language, network state, advertising id, folders and browser. The
 * locale is read from the environment once, at construction, while the folders are looked up in
 * the current profile at each call.
 */
#include "platform/phone.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/answer_later.h"
#include "platform/journal.h"
#include "platform/profile.h"

namespace Platform {
namespace {

std::filesystem::path FolderInProfile(const char* name) {
    const auto folder = Profile::Get().Folder() / name;
    // Creates the folder on first use and does nothing if it is there, so callers can write into
    // it at once.
    std::filesystem::create_directories(folder);
    return folder;
}

bool IsWebAddress(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    // Refuses control characters such as line breaks. The unsigned type matters: as a signed char,
    // a byte above 127 would be negative and be refused too.
    return std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
    // Drops the encoding and the modifier, so "pt_BR.UTF-8" becomes "pt_BR" and gives {"pt",
    // "BR"}. A bare "de" keeps an empty region, and "C" is too short for a language and falls back
    // to {"en", "US"}.
    name = name.substr(0, name.find_first_of(".@"));
    const size_t separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    const bool lowerCase = std::ranges::all_of(language, [](char letter) { return letter >= 'a' && letter <= 'z'; });
    if (language.size() < 2 || language.size() > 3 || !lowerCase) return {"en", "US"};
    return {std::string(language), separator == std::string_view::npos ? "" : std::string(name.substr(separator + 1))};
}

Phone& Phone::Get() {
    return Engine::Slot<Phone>();
}

Phone::Phone() {
    const char* language = std::getenv("LANG");
    // An unset variable is a null pointer, from which no string_view may be made.
    locale = Locale::Parse(language ? language : "");
}

void Phone::SetReachability(NetworkReachability value) {
    // The exchange gives back the former value, so setting the same state again raises no event.
    if (reachability.exchange(value) != value) Engine::RaiseGuarded(ReachabilityChanged, value);
}

void Phone::RequestAdvertisingId(Engine::Callback<const AdvertisingId&> answer) {
    // The id is read when the answer runs, so a change made after the request still shows.
    AnswerLater({Engine::AppLifetime(), [this, answer = std::move(answer)] { answer(advertisingId); }});
}

std::filesystem::path Phone::DataFolder() const {
    return FolderInProfile("files");
}

std::filesystem::path Phone::CacheFolder() const {
    return FolderInProfile("cache");
}

bool Phone::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Engine::Log::Warning(fmt::format("[Phone] Not a web address, so not opened: {}", url));
        return false;
    }
    Journal::Get().Record("browser", "open", {{"url", url}});
    // The hook is optional; without one the journal entry is the only trace, and the call still
    // counts as opened.
    if (browser) browser(url);
    return true;
}

}  // namespace Platform
