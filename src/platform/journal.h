#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_value.h"

namespace Platform {

/// One call to the phone or to an outside service.
struct JournalEntry {
    /// The member of `details`, or null.
    Engine::DataValue Detail(const std::string& key) const;

    int frame = 0;
    std::string service;
    std::string call;
    Engine::DataValue::Map details;
};

/// This launch's calls to the phone and the outside services, in order. Safe on any thread.
class Journal {
public:
    /// The running game's journal.
    static Journal& Get();

    /// Starts the file afresh; each later entry is written there too. Throws `std::system_error`.
    void Open(const std::filesystem::path& path);

    /// `details` become further members of the line: `Record("metrics", "event", {{"name", name}, {"params", map}})`.
    /// Keys and codes must stay out.
    void Record(std::string service, std::string call, Engine::DataValue::Map details = {});

    /// The entries so far; an empty `service` or `call` matches all.
    std::vector<JournalEntry> Entries(std::string_view service = {}, std::string_view call = {}) const;

    /// The entries from position `first` on, for a reader that follows the journal as it grows.
    std::vector<JournalEntry> EntriesFrom(std::size_t first) const;

private:
    mutable std::mutex mutex;
    std::vector<JournalEntry> entries;
    std::ofstream file;
};

}  // namespace Platform
