/*
 * Searches and removes a pool's marks by id, reporting whether there was one so that callers can
 * save only on a change.
 */
#include "rewards/pool/pool_marks.h"

namespace Kestro::Gui {

namespace {

bool RemoveFirst(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

}  // namespace

// The map runs from key to id, so this searches its values and the first matching key wins.
std::optional<std::string> PoolMarks::GetReservedMeta(const std::string& id) const {
    for (const auto& [meta, reservedId] : reserved) {
        if (reservedId == id) return meta;
    }
    return std::nullopt;
}

bool PoolMarks::Unreserve(const std::string& id) {
    const std::optional<std::string> meta = GetReservedMeta(id);
    // Without a reservation the removal is not attempted.
    return meta && reserved.Remove(*meta);
}

bool PoolMarks::Unreceive(const std::string& id) {
    return RemoveFirst(received, id);
}

bool PoolMarks::Unskip(const std::string& id) {
    return RemoveFirst(skipped, id);
}

}  // namespace Kestro::Gui
