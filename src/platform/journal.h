#pragma once

#include <deque>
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

/// This launch's calls to the phone and the outside services, in order. Safe on any thread. The file holds the whole
/// launch; memory holds only the latest entries, so that a long session does not grow with it.
class Journal {
public:
    static constexpr std::size_t KeptEntries = 4096;

    /// The running game's journal.
    static Journal& Get();

    /// Starts the file afresh; each later entry is written there too. Throws `std::system_error`.
    void Open(const std::filesystem::path& path);

    /// `details` become further members of the line: `Record("metrics", "event", {{"name", name}, {"params", map}})`.
    /// Keys and codes must stay out.
    void Record(std::string service, std::string call, Engine::DataValue::Map details = {});

    /// The entries kept; an empty `service` or `call` matches all.
    std::vector<JournalEntry> Entries(std::string_view service = {}, std::string_view call = {}) const;

    /// For a reader that follows the journal as it grows: the kept entries from the launch's `position`-th on, which
    /// then moves past them. A reader that lags more than `KeptEntries` behind misses the oldest.
    std::vector<JournalEntry> Follow(std::size_t& position) const;

private:
    mutable std::mutex mutex;
    std::deque<JournalEntry> entries;
    std::size_t dropped = 0;  ///< How many of the launch's first entries are no longer kept.
    std::ofstream file;
};

}  // namespace Platform
