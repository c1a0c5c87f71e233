#pragma once

#include "engine/engine.h"

/// What the characters of a segment are reacting to.
enum class CharactersState {
    None,
    LevelStart,
    Idle,
    HosePickUp,
    HoseInHands,
    HoseConnected,
    SuccessfulFinish,
    AcidOnFinish,
    FireOnFinish,
    FireOnHead,
    WaterOnHead,
    AcidOnHead,
    UnsuccessfullFinish,
    Disgust,
    StartLevelPet  ///< The plumber's start while the pet has not been introduced yet.
};
ENUM_NAMES(CharactersState, None, LevelStart, Idle, HosePickUp, HoseInHands, HoseConnected, SuccessfulFinish,
           AcidOnFinish, FireOnFinish, FireOnHead, WaterOnHead, AcidOnHead, UnsuccessfullFinish, Disgust,
           StartLevelPet);

/// The part that a character plays in its segment. No rule tells the last three apart.
enum class RoleInLevel {
    Plumber,
    Girl,
    Goo,
    Chef,
    OldWoman,
    GirlRefueling,
    Security,
    Thief,
    Farmer = Thief,
    Pig = Thief
};
