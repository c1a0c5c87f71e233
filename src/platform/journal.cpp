/*
 * Keeps the calls in a bounded queue behind a mutex and, once `Open` has succeeded, writes each
 * new one to the file too. `dropped` links places in the queue to positions counted from the
 * launch's start, which `Follow` hands out.
 */
#include "platform/journal.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Platform {
namespace {

using Engine::DataValue;

std::string ToLine(const JournalEntry& entry) {
    DataValue::Map line{{"frame", entry.frame}, {"service", entry.service}, {"call", entry.call}};
    // A detail called `frame`, `service` or `call` would replace the entry's own member.
    for (const auto& [key, value] : entry.details) line[key] = value;
    return DataValue(std::move(line)).Dump();
}

}  // namespace

DataValue JournalEntry::Detail(const std::string& key) const {
    const DataValue* value = details.Find(key);
    return value ? *value : DataValue();
}

Journal& Journal::Get() {
    return Engine::Slot<Journal>();
}

void Journal::Open(const std::filesystem::path& path) {
    const std::lock_guard lock(mutex);
    file = std::ofstream(path);
    if (!file) throw std::system_error(errno, std::generic_category(), path.string());
}

void Journal::Record(std::string service, std::string call, DataValue::Map details) {
    JournalEntry entry{Engine::Time::FrameCount(), std::move(service), std::move(call), std::move(details)};
    const std::lock_guard lock(mutex);
    // Must come before the entry is moved into the queue. `std::endl` flushes, so the line
    // outlasts a crash of the game.
    if (file.is_open()) file << ToLine(entry) << std::endl;
    entries.push_back(std::move(entry));
    if (entries.size() <= KeptEntries) return;
    entries.pop_front();
    ++dropped;
}

std::vector<JournalEntry> Journal::Entries(std::string_view service, std::string_view call) const {
    const std::lock_guard lock(mutex);
    std::vector<JournalEntry> found;
    for (const JournalEntry& entry : entries) {
        if ((service.empty() || entry.service == service) && (call.empty() || entry.call == call))
            found.push_back(entry);
    }
    return found;
}

std::vector<JournalEntry> Journal::Follow(std::size_t& position) const {
    const std::lock_guard lock(mutex);
    // With 100 dropped, position 150 starts at index 50, while position 30 is raised to 100 and
    // starts at 0.
    const std::size_t first = std::max(position, dropped) - dropped;
    position = dropped + entries.size();
    if (first >= entries.size()) return {};
    return {entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end()};
}

}  // namespace Platform
