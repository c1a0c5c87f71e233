/*
 * Numbers the animations that a character can be asked to play and gives each value its text.
 * CharacterAnimationController::RunAnimation turns a value into that text with EnumName and sets
 * it as a trigger, so the spelling here has to match the animator, oddities included. The same
 * values key the clip list that GetDurationClip searches. A new value has to go into both the enum
 * and the ENUM_NAMES list.
 */
#pragma once

#include "engine/engine.h"

/// Each name is a trigger of the characters' animators.
// clang-format off
enum class AnimTrigger {
    // `None` is 0, and is what Character::LastState gives before an animation has been set.
    // RunAnimation does not single it out: passing it sets a trigger called "None".
    None, Plumber_Idle_Hold, Plumber_GoodReaction_HoseConnected, Plumber_GoodReaction_LvlCompleted,
    Plumber_BadReaction_FireDrop, Plumber_BadReaction_WaterDrop, Plumber_BadReaction_WaterDrop_02,
    // The explicit 10 leaves 9 without a name, since `Stop` is 8. Counting goes on from there, so
    // Girl_Idle_01 is 11, and a loop over the numbers must step over 9.
    Plumber_BadReaction_WaterDrop_03, Stop, Girl_Idle_Bored = 10, Girl_Idle_01, Girl_Idle_02, Girl_Idle_Hot,
    Girl_Idle_Kiss, Girl_GoodReaction_Clap, Girl_GoodReaction_Dancing_01, Girl_GoodReaction_Dancing_02,
    Girl_GoodReaction_Washing_01, Girl_BadReaction_Angry_01, Girl_BadReaction_Angry_02, Girl_BadReaction_Angry_03,
    Girl_BadReaction_Fear_01, Girl_BadReaction_Fear_02, Girl_BadReaction_Fire_01, Girl_BadReaction_Sad_01,
    Girl_BadReaction_Sad_02, Girl_BadReaction_Wait_01, Girl_BadReaction_Wait_02, Security_Idle_Sleeping,
    // The numeric suffix is part of the trigger text and does not start alike everywhere: these
    // idles begin at _00, the girl's at _01.
    Oldwoman_Idle_00, Oldwoman_Idle_01, Oldwoman_Idle_02, Oldwoman_TookGoffer_00, Oldwoman_TookGoffer_01,
    Oldwoman_GofferConnected_00, Oldwoman_GofferConnected_01, Oldwoman_Victory, Oldwoman_Lose, Retro_Idle_00,
    Retro_Idle_01, Retro_Idle_02, Retro_TookGoffer_00, Retro_GofferConnected_00, Retro_Victory_00, Retro_Victory_01,
    // `Cheff`, the lower-case `idle` and the shorter `GofferConnect` are sent to the animator just
    // as they are written. Tidying a name here alone would send a different trigger.
    Retro_Lose_00, Cheff_idle_00, Cheff_idle_01, Cheff_TookGoffer_00, Cheff_GofferConnect_00, Cheff_Victory_00,
    Cheff_Lose_00, Cheff_Lose_01, Cheff_Lose_02, Robber_Laughter_00, Robber_Idle_00, Robber_Idle_01,
    // Girl_BadReaction_Disgust_01 is 62, far from the girl's other reactions at 15 to 28, so a
    // range of numbers cannot tell whose animation a value is.
    Robber_TookGoffer_00, Robber_GofferConnected_00, Robber_Victory_00, Robber_Lose_00, Girl_BadReaction_Disgust_01,
    Security_Lose_Panic, Pig_Idle_00, Pig_Victory_00, Pig_Lose_00, Farmer_Idle_00, Farmer_Idle_01, Farmer_Idle_02,
    Farmer_TookGoffer_00, Farmer_TookGoffer_01, Farmer_GofferConnected_00, Farmer_GofferConnected_01,
    Farmer_Victory_00, Farmer_Victory_01, Farmer_Lose, Scientist_Idle_00, Scientist_Idle_01, Scientist_Idle_02,
    Scientist_TookGoffer_00, Scientist_GofferConnected_00, Scientist_Victory_00, Scientist_Victory_01,
    Scientist_Lose_00, Plumber_Lobby_Idle_00, Retro_LevelStart_00, Scientist_LevelStart_00, Assistant_LevelStart_00,
    // Retro_GofferConnected_01 is 92, while its _00 partner is 43. Moving it next to that partner
    // would shift the values from 44 to 91 by one.
    Farmer_LevelStart_00, Frau_LevelStart_00, Cheff_idle_Sad_02, Retro_GofferConnected_01,
    Scientist_GofferConnected_01, Cheff_GofferConnect_01, Robber_GofferConnected_01, AfroGirl_Victory_00,
    Strawberry_Bath_Victory_00, Redhead_Victory_00, AfroGirl_Park_Victory_00, RetroGuy_Victory_00,
    Assistant_Victory_00, Plumber_LevelStart_00, Plumber_Victory_00, Plumber_Victory_01, Plumber_Victory_02,
    Robber_Victory_01, Robber_Victory_02, Plumber_TookGoffer_00, Girl_Idle_Wait_03, RetroGuy_LevelStart_00,
    // The last value, 111. One added after it leaves the existing numbers as they are, while one
    // inserted higher up moves those that follow, as far as the next explicit number.
    Plumber_Pet_00
};
// clang-format on
ENUM_NAMES(AnimTrigger, None, Plumber_Idle_Hold, Plumber_GoodReaction_HoseConnected, Plumber_GoodReaction_LvlCompleted,
           Plumber_BadReaction_FireDrop, Plumber_BadReaction_WaterDrop, Plumber_BadReaction_WaterDrop_02,
           Plumber_BadReaction_WaterDrop_03, Stop, Girl_Idle_Bored, Girl_Idle_01, Girl_Idle_02, Girl_Idle_Hot,
           Girl_Idle_Kiss, Girl_GoodReaction_Clap, Girl_GoodReaction_Dancing_01, Girl_GoodReaction_Dancing_02,
           Girl_GoodReaction_Washing_01, Girl_BadReaction_Angry_01, Girl_BadReaction_Angry_02,
           Girl_BadReaction_Angry_03, Girl_BadReaction_Fear_01, Girl_BadReaction_Fear_02, Girl_BadReaction_Fire_01,
           Girl_BadReaction_Sad_01, Girl_BadReaction_Sad_02, Girl_BadReaction_Wait_01, Girl_BadReaction_Wait_02,
           Security_Idle_Sleeping, Oldwoman_Idle_00, Oldwoman_Idle_01, Oldwoman_Idle_02, Oldwoman_TookGoffer_00,
           Oldwoman_TookGoffer_01, Oldwoman_GofferConnected_00, Oldwoman_GofferConnected_01, Oldwoman_Victory,
           Oldwoman_Lose, Retro_Idle_00, Retro_Idle_01, Retro_Idle_02, Retro_TookGoffer_00, Retro_GofferConnected_00,
           Retro_Victory_00, Retro_Victory_01, Retro_Lose_00, Cheff_idle_00, Cheff_idle_01, Cheff_TookGoffer_00,
           Cheff_GofferConnect_00, Cheff_Victory_00, Cheff_Lose_00, Cheff_Lose_01, Cheff_Lose_02, Robber_Laughter_00,
           Robber_Idle_00, Robber_Idle_01, Robber_TookGoffer_00, Robber_GofferConnected_00, Robber_Victory_00,
           Robber_Lose_00, Girl_BadReaction_Disgust_01, Security_Lose_Panic, Pig_Idle_00, Pig_Victory_00, Pig_Lose_00,
           Farmer_Idle_00, Farmer_Idle_01, Farmer_Idle_02, Farmer_TookGoffer_00, Farmer_TookGoffer_01,
           Farmer_GofferConnected_00, Farmer_GofferConnected_01, Farmer_Victory_00, Farmer_Victory_01, Farmer_Lose,
           Scientist_Idle_00, Scientist_Idle_01, Scientist_Idle_02, Scientist_TookGoffer_00,
           Scientist_GofferConnected_00, Scientist_Victory_00, Scientist_Victory_01, Scientist_Lose_00,
           Plumber_Lobby_Idle_00, Retro_LevelStart_00, Scientist_LevelStart_00, Assistant_LevelStart_00,
           Farmer_LevelStart_00, Frau_LevelStart_00, Cheff_idle_Sad_02, Retro_GofferConnected_01,
           Scientist_GofferConnected_01, Cheff_GofferConnect_01, Robber_GofferConnected_01, AfroGirl_Victory_00,
           Strawberry_Bath_Victory_00, Redhead_Victory_00, AfroGirl_Park_Victory_00, RetroGuy_Victory_00,
           Assistant_Victory_00, Plumber_LevelStart_00, Plumber_Victory_00, Plumber_Victory_01, Plumber_Victory_02,
           Robber_Victory_01, Robber_Victory_02, Plumber_TookGoffer_00, Girl_Idle_Wait_03, RetroGuy_LevelStart_00,
           Plumber_Pet_00);
