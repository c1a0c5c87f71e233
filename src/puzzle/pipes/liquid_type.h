#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {

/// `None` is a dry pipe; among a target's accepted liquids it means that the target must stay dry.
enum class LiquidType { None, Water, Acid, Fire, Foam, Petrol, Waste, Money };
ENUM_NAMES(LiquidType, None, Water, Acid, Fire, Foam, Petrol, Waste, Money);

/// The family of pouring effects shown at a connector.
enum class ConnectorEffectType { None, Pipe, Hose, Shower };
ENUM_NAMES(ConnectorEffectType, None, Pipe, Hose, Shower);

using LiquidList = std::vector<LiquidType>;

inline bool Holds(const LiquidList& liquids, LiquidType liquid) {
    return std::ranges::find(liquids, liquid) != liquids.end();
}

}  // namespace Drennick::Pipes
