#pragma once

#include "engine/engine.h"

namespace Kestro::Gui {


/// What a pool remembers of its draws. A meta key names one offer, such as "chest_room".
struct PoolMarks {
    /// Empty when the key has no reservation.
    std::string GetReservedReward(const std::string& meta) const { return reserved.GetOr(meta); }
    std::optional<std::string> GetReservedMeta(const std::string& id) const;
    int GetCurrentLoop(const std::string& meta) const { return loops.GetOr(meta, -1); }

    bool IsReceived(const std::string& id) const { return std::ranges::count(received, id) > 0; }
    bool IsSkipped(const std::string& id) const { return std::ranges::count(skipped, id) > 0; }
    bool IsReservedByOther(const std::string& id, const std::string& meta) const { return GetReservedMeta(id).value_or(meta) != meta; }

    // These take out one occurrence, and tell whether there was one.
    bool Unreserve(const std::string& id);
    bool Unreceive(const std::string& id);
    bool Unskip(const std::string& id);

    OrderedMap<std::string, std::string> reserved;  ///< The id that is promised to each meta key.
    std::vector<std::string> received;
    std::vector<std::string> skipped;    ///< Passed over by every key, until a list has nothing else to give.
    OrderedMap<std::string, int> loops;  ///< Which of its lists last served each key.
};

/// The rules of drawing, which the rewards pool and the prize pool share. A draw gives an optional entry.
namespace PoolDraws {

inline constexpr const char* DataMainLeaf = "prize_pool";
inline constexpr const char* SavedDataLeaf = "saved_data";

inline std::string SavedDataKey() {
    return fmt::format("{}.{}", DataMainLeaf, SavedDataLeaf);
}

template <class List, class Entries>
const Entries& Require(const OrderedMap<List, Entries>& lists, const List& name) {
    if (const Entries* entries = lists.Find(name)) return *entries;
    throw KeyNotFoundError(fmt::format("List {} not found in prizes pool.", name));
}

template <class List, class Entries>
Entries ReceivedOf(const PoolMarks& marks, const OrderedMap<List, Entries>& lists, const std::vector<List>& names) {
    Entries received;
    for (const List& name : names) {
        std::ranges::copy_if(lists.At(name), std::back_inserter(received), [&](const auto& entry) { return marks.IsReceived(entry.Id()); });
    }
    return received;
}

/// The key's reservation, else what `scan` picks. A list that runs dry gets its skipped entries back.
template <class Entry>
std::optional<Entry> FromList(PoolMarks& marks, const std::string& meta, const std::vector<Entry>& list, bool skipReserved, auto scan, auto save) {
    if (const std::string id = marks.GetReservedReward(meta); !id.empty()) {
        const auto promised = std::ranges::find(list, id, &Entry::Id);
        if (skipReserved) marks.skipped.push_back(id);
        if (!skipReserved && promised != list.end()) return *promised;
    }
    if (marks.reserved.Remove(meta)) save();

    while (true) {
        if (std::optional<Entry> drawn = scan()) return drawn;
        bool anyCameBack = false;
        for (const Entry& entry : list) anyCameBack |= marks.Unskip(entry.Id());
        if (!anyCameBack) return std::nullopt;
        save();
    }
}

/// One list a draw, in rotation; a reservation keeps the key on the list that it came from.
template <class List>
auto FromLists(PoolMarks& marks, const std::string& meta, const std::vector<List>& lists, auto draw, auto save) -> decltype(draw(lists.front())) {
    const int count = static_cast<int>(lists.size());
    const int loop = marks.GetCurrentLoop(meta);
    const auto drawFrom = [&](int index) { return draw(lists[static_cast<std::size_t>(index)]); };
    if (count == 0) return std::nullopt;
    if (!marks.GetReservedReward(meta).empty()) {
        if (auto drawn = drawFrom(std::clamp(loop, 0, count - 1))) return drawn;
    }

    // Up to the last list, and then down from the one before the start.
    const int start = loop >= 0 && loop < count - 1 ? loop + 1 : 0;
    for (int attempt = 0; attempt < count; ++attempt) {
        const int index = start + attempt < count ? start + attempt : count - 1 - attempt;
        auto drawn = drawFrom(index);
        if (!drawn) continue;
        marks.loops.Set(meta, index);
        save();
        return drawn;
    }
    return std::nullopt;
}

}  // namespace PoolDraws

}  // namespace Kestro::Gui
