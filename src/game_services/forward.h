/*
 * Declares the types that the services pass by reference or shared pointer, which does not need
 * their definitions. Headers that include this one stay independent of the puzzle, shop and
 * interface code.
 */
#pragma once

#include "engine/engine.h"

// What the services hand on without looking inside. Whoever uses one of these includes its own header.

class CharactersData;
class PetsData;
class PipesData;

namespace Drennick {
class ConnectorsData;
class DestroyableObjectData;
class IInputService;
class LiquidData;
class SandLevelsData;
}  // namespace Drennick

namespace Drennick::Pipes {
class DungeonData;
class HoseTweenSettings;
class LevelSegmentBase;
class LevelsData;
class ReferenceLevel;
class ReferenceLevelGroup;
// A reference to this is enough for the event declarations; creating one, as Level does, needs its
// full definition.
struct LevelFinishInfo;
struct SegmentFinishInfo;
// A scoped enum declared without an underlying type is an int and can be passed by value from here
// on. The definition must keep int, or the two declarations will conflict.
enum class LiquidType;
enum class SpecialMechanicsType;
}  // namespace Drennick::Pipes

// clang-format off
namespace Drennick::Data::Chests { class ChestsData; }
namespace Drennick::Data::MetaShop { class MetaShopData; }
namespace Drennick::Data::PowerMeter { class PowerMeterData; }
namespace Drennick::Data::Roulette { class RouletteData; }
namespace Drennick::Data::Shop { class ShopData; }
namespace Drennick::Data::Shop::RewardItem { class IRewardItem; }
namespace Kestro::Services::PowerMeter { class IPowerMeterService; }
namespace Modules::Advertising { class IInGameAdvertisingAbTestData; }
namespace Modules::General { class IAbTestRewardSettingsData; }
namespace Modules::UiKit::Builder { class BuilderCommonData; }
// clang-format on

namespace Kestro::Gui {
class CustomContentItem;
class LevelResultSettings;
class MetaActionsDataConfig;
class MetaActionsManager;
struct Reward;
}  // namespace Kestro::Gui

namespace Kestro::Services {

namespace General = Modules::General;

class IShopService;
class Level;
class LevelMistakesController;
// A shared_ptr to this can be copied and released while the type is incomplete, since the deleter
// is fixed when the pointer is first created.
class ShopItem;

using RewardItemPtr = std::shared_ptr<Drennick::Data::Shop::RewardItem::IRewardItem>;

}  // namespace Kestro::Services
