#pragma once

#include "level_world/objects/level_collectible.h"

namespace Drennick {

/// Counts what is picked up over all segments of one level.
class LevelCollectiblesHandler : public Object {
public:
    LevelCollectiblesHandler();

    /// Takes the items of a new segment's object; the counts stay.
    void UpdateItemsOnLevel(const Ref<SceneObject>& level);
    int CollectedMoney() const;
    /// Credits the keys, up to three held, and resets. The coins are paid by the level's finish record.
    void EarnCollected();
    /// Puts the segment's items back, and loses the whole level's counts.
    void ResetCollectibles();
    std::vector<Ref<LevelCollectible>> GetCollectiblesByType(LevelCollectible::CollectibleType type) const;
    bool HasHiddenItems() const;
    void Dispose();

private:
    void LevelCoin_OnCollect(Ref<LevelCollectible> item);

    std::array<int, 3> _collected{};  ///< By `CollectibleType`.
    std::vector<Ref<LevelCollectible>> _items;
    std::vector<std::string> _soundsList;
};

}  // namespace Drennick
