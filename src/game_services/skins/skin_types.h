/*
 * Defines the kinds of skin and the values of each kind, together with the name tables used to
 * turn them into text. The inventory stores kind and skin as numbers, while the equipped skins are
 * stored by name, so both forms have to stay stable.
 */
#pragma once

#include "engine/engine.h"

namespace Kestro::Services {

// The number is the first part of a stored inventory text: "2_4_1" is a Connector, Diamond, taken.
enum class InventoryItemType { None = 0, Plumber = 1, Connector = 2, Pet = 3 };
ENUM_NAMES(InventoryItemType, None, Plumber, Connector, Pet);

enum class SkinUnlockType { Free = 0, Owned = 1 };
ENUM_NAMES(SkinUnlockType, Free, Owned);

// Saved games hold the names and the numbers of these values: never change either.
// clang-format off
enum class PlumberSkinType {
    // The numbers have gaps: 4 and 14 to 17 belong to no skin here.
    None = 0, Plumber = 1, Guest2 = 2, PlumberGirl = 3, Chemist = 5, Homeless = 6, Lumberjack = 7, Ninja = 8,
    Guest9 = 9, SuperPlumber = 10, Robber = 11, Fireman = 12, Security = 13, Clown = 18, Guest19 = 19, Guest20 = 20,
    Guest21 = 21, Guest22 = 22, Aqua = 23, Guest24 = 24, Guest25 = 25, Catgirl = 26
};
ENUM_NAMES(PlumberSkinType, None, Plumber, Guest2, PlumberGirl, Chemist, Homeless, Lumberjack, Ninja, Guest9,
           SuperPlumber, Robber, Fireman, Security, Clown, Guest19, Guest20, Guest21, Guest22, Aqua, Guest24, Guest25,
           Catgirl);

// Numbered by position, from None = 0 to Default6 = 23. A new value goes at the end: one put
// before Box would make a stored 2 mean something else.
enum class ConnectorType {
    None, Default, Box, Chest, Diamond, Frog, Burger, Robot, Tower, Brain, Cake, Candy, Cone, Crown, Ghost, Helm,
    Guest16, Octopus, Watermelon, Default2, Default3, Default4, Default5, Default6
};
ENUM_NAMES(ConnectorType, None, Default, Box, Chest, Diamond, Frog, Burger, Robot, Tower, Brain, Cake, Candy, Cone,
           Crown, Ghost, Helm, Guest16, Octopus, Watermelon, Default2, Default3, Default4, Default5, Default6);

// Also numbered by position, up to Guest18 = 18, so order matters here too.
enum class PetType {
    None, Dove, Parrot, Fish, Bat, Drone, Pony, Angel, Dragon, Ghost, Butterfly, Crab, Devil, Genie, Mermaid, Owl,
    SeaHorse, Shark, Guest18
};
ENUM_NAMES(PetType, None, Dove, Parrot, Fish, Bat, Drone, Pony, Angel, Dragon, Ghost, Butterfly, Crab, Devil, Genie,
           Mermaid, Owl, SeaHorse, Shark, Guest18);

/// The clients who wait in the rooms.
enum class SpeciallRoomSkinType {
    None = 0, Brunette = 2, OldWoman = 3, Retro = 4, Cheff = 5, Pig = 16, Farmer = 17, Scientist = 18
};
ENUM_NAMES(SpeciallRoomSkinType, None, Brunette, OldWoman, Retro, Cheff, Pig, Farmer, Scientist);
// clang-format on

}  // namespace Kestro::Services
