/*
 * Models what a wheel slot can hold as a small class family: a base that refuses questions about
 * kind, availability and item, and subclasses that answer them. A wheel element asks Type first to
 * choose a visual, then IsAvailable to choose between its available and claimed parts. Each
 * constructor hands its class's type_info up to PolymorphicObject.
 */
#pragma once

#include "game_services/skins/inventory_item.h"
#include "level_world/helpers/polymorphic_object.h"

namespace Drennick::Roulette {

// The two subclasses below report Currency and Cannon; the wheel element matches a visual to a
// reward by this value.
enum class RouletteRewardType { None = 0, Cannon = 1, Grindable = 2, Grinder = 3, Target = 4, Currency = 5 };
ENUM_NAMES(RouletteRewardType, None, Cannon, Grindable, Grinder, Target, Currency);

/// What a slot of a wheel could hold, kept as a record that names its own class.
class RouletteRewardInfo : public PolymorphicObject {
public:
    RouletteRewardInfo() : PolymorphicObject(typeid(RouletteRewardInfo)) {}

    // Throws rather than being pure virtual, so the base stays constructible and can be registered
    // like its subclasses.
    virtual RouletteRewardType Type() const { throw NotSupportedError("A reward of no kind has no type"); }
    virtual bool IsAvailable() const { throw NotSupportedError("A reward of no kind cannot be offered"); }
    /// None for a prize that is no skin.
    virtual std::optional<Kestro::Services::InventoryItem> CreateInventoryItem() const {
        throw NotSupportedError("A reward of no kind is no item");
    }

    int WeightFromPack = 1;

protected:
    // Lets a subclass pass its own typeid, as typeid(*this) inside a base constructor would still
    // name the base.
    explicit RouletteRewardInfo(const std::type_info& concreteClass) : PolymorphicObject(concreteClass) {}

    AUTHORED_FIELDS(RouletteRewardInfo, PolymorphicObject, WeightFromPack);
};

// An amount of currency, which is never used up: it is always available and yields no inventory
// item.
class CurrencyRouletteRewardInfo : public RouletteRewardInfo {
public:
    CurrencyRouletteRewardInfo() : RouletteRewardInfo(typeid(CurrencyRouletteRewardInfo)) {}

    RouletteRewardType Type() const override { return RouletteRewardType::Currency; }
    bool IsAvailable() const override { return true; }
    std::optional<Kestro::Services::InventoryItem> CreateInventoryItem() const override { return std::nullopt; }
    std::string UiRewardText() const { return std::to_string(value); }

    int value = 0;

    AUTHORED_FIELDS(CurrencyRouletteRewardInfo, RouletteRewardInfo, value);
};

/// A plumber skin, on offer while the player does not own it.
class CannonRouletteRewardInfo : public RouletteRewardInfo {
public:
    CannonRouletteRewardInfo() : RouletteRewardInfo(typeid(CannonRouletteRewardInfo)) {}

    RouletteRewardType Type() const override { return RouletteRewardType::Cannon; }
    /// False also for a skin that the shop does not sell.
    bool IsAvailable() const override;
    std::optional<Kestro::Services::InventoryItem> CreateInventoryItem() const override {
        return Kestro::Services::InventoryItem(Kestro::Services::InventoryItemType::Plumber, skinType, false);
    }
    Kestro::Services::PlumberSkinType SkinType() const { return skinType; }
    // Changes which skin IsAvailable looks up in the shop and which item CreateInventoryItem
    // makes.
    void SetSkinType(Kestro::Services::PlumberSkinType value) { skinType = value; }

private:
    Kestro::Services::PlumberSkinType skinType = static_cast<Kestro::Services::PlumberSkinType>(2);

    AUTHORED_FIELDS(CannonRouletteRewardInfo, RouletteRewardInfo, skinType);
};

void RegisterRewardInfoTypes(TypeRegistry& types);

}  // namespace Drennick::Roulette
