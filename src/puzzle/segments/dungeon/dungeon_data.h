/*
 * Read-only settings that the dungeon's carts share; LevelSegmentDungeon takes its carts' speed
 * from here unless the segment sets one of its own.
 */
#pragma once

#include "engine/engine.h"

namespace Engine {
class Text;
}

namespace Drennick::Pipes {

class CoinsCart;

/// The numbers and templates of the dungeon's coin carts.
class DungeonData : public Asset {
public:
    const Ref<CoinsCart>& CoinsCartTemplate() const { return cartTemplate; }
    int CartCapacity() const { return cartCapacity; }
    int PerCartReward() const { return perCartReward; }
    float DefaultMovementSpeed() const { return defaultMovementSpeed; }
    const Curve& MovementCurve() const { return movementCurve; }
    float CartCoinsHillFillPercent() const { return cartCoinsHillFillPercent; }
    float MinFillPercentForSpecialObjectsShow() const { return minFillPercentForSpecialObjectsShow; }
    const Ref<Text>& Announcer() const { return announcer; }

private:
    Ref<CoinsCart> cartTemplate;
    int cartCapacity = 100;  ///< Coins.
    int perCartReward = 50;
    // Starts at 0, which LevelSegmentDungeon::CartSpeed refuses with a ContentError, so the asset
    // needs a positive speed wherever a segment relies on the default.
    float defaultMovementSpeed = 0;  ///< Units a second.
    Curve movementCurve;
    // A fraction of 1 despite the name: 0.65 of the default capacity of 100 is 65 coins.
    float cartCoinsHillFillPercent = 0.65f;
    float minFillPercentForSpecialObjectsShow = 0.3f;
    Ref<Text> announcer;

    AUTHORED_FIELDS(DungeonData, Asset, cartTemplate, cartCapacity, perCartReward, defaultMovementSpeed, movementCurve,
                    cartCoinsHillFillPercent, minFillPercentForSpecialObjectsShow, announcer);
};

}  // namespace Drennick::Pipes
