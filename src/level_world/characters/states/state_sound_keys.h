/*
 * Lists the voices that characters can play, as an enum and a table of its names.
 * CharacterStateExecutor passes EnumName of the chosen value to the sound service, so renaming an
 * entry changes which sound is asked for. An entry belongs in both lists: the enum gives its value
 * and ENUM_NAMES its text.
 */
#pragma once

#include "engine/engine.h"

/// The voices. Each name is a sound key.
// clang-format off
enum class StateSoundKeys {
    // `None` is 0 and means silence: PlayVoice returns on it before it asks for a sound.
    None, plumber_fire, plumber_happy01, plumber_happy02, plumber_fear01, plumber_fear02, plumber_cry01,
    plumber_cry02, girl_happy01, girl_happy02, girl_happy03, girl_angry01, girl_angry02, girl_angry03, girl_fear01,
    girl_fear02, girl_fear03, girl_cry01, girl_cry02, girl_cry03, girl_in_shower01, girl_in_shower02, girl_fire,
    transform_to_jelly, garbage_on_a_girl, granny_idle_01, granny_idle_02, granny_idle_03, granny_in_fire_lose,
    granny_happy_win_01, granny_happy_win_02, BBQ_idle_01, BBQ_idle_02, BBQ_idle_03, BBQ_angry_lose, BBQ_smell_win,
    BBQ_happy_win, female_angry_01, female_angry_02, female_angry_03, girl_auto_refueling_explosion,
    female_happy_01, female_happy_02, female_happy_03, robber_start_level_01, robber_start_level_02,
    // Counting from 0, robber_start_level_02 is 45, so 46 belongs to no voice. From here on a
    // value is one more than the entry's place in the name table, where security_idle_01 stands at
    // 46.
    security_idle_01 = 47, security_idle_02, security_idle_03, security_alarm_lose, coins_money_spread_on,
    female_cry_in_shower, female_afro_sad_in_shower, male_anger_in_shower, granny_scream, female_cry_kitchen,
    male_BBQ_sad, female_BBQ_anger, female_mumble_gas_station, male_joy_rocknroll, male_scientist_scared,
    male_afro_scientist_anger, male_farmer_cry, male_farmer_anger, win_client_male_1, win_client_male_2,
    // An entry inserted among these would raise every later value, up to `hmm`, now 72, so a new
    // one belongs after it.
    win_client_male_3, win_client_female_1, win_client_female_2, win_client_female_3, win_piggy, hmm
};
// clang-format on
ENUM_NAMES(StateSoundKeys, None, plumber_fire, plumber_happy01, plumber_happy02, plumber_fear01, plumber_fear02,
           plumber_cry01, plumber_cry02, girl_happy01, girl_happy02, girl_happy03, girl_angry01, girl_angry02,
           girl_angry03, girl_fear01, girl_fear02, girl_fear03, girl_cry01, girl_cry02, girl_cry03, girl_in_shower01,
           girl_in_shower02, girl_fire, transform_to_jelly, garbage_on_a_girl, granny_idle_01, granny_idle_02,
           granny_idle_03, granny_in_fire_lose, granny_happy_win_01, granny_happy_win_02, BBQ_idle_01, BBQ_idle_02,
           BBQ_idle_03, BBQ_angry_lose, BBQ_smell_win, BBQ_happy_win, female_angry_01, female_angry_02, female_angry_03,
           girl_auto_refueling_explosion, female_happy_01, female_happy_02, female_happy_03, robber_start_level_01,
           robber_start_level_02, security_idle_01, security_idle_02, security_idle_03, security_alarm_lose,
           coins_money_spread_on, female_cry_in_shower, female_afro_sad_in_shower, male_anger_in_shower, granny_scream,
           female_cry_kitchen, male_BBQ_sad, female_BBQ_anger, female_mumble_gas_station, male_joy_rocknroll,
           male_scientist_scared, male_afro_scientist_anger, male_farmer_cry, male_farmer_anger, win_client_male_1,
           win_client_male_2, win_client_male_3, win_client_female_1, win_client_female_2, win_client_female_3,
           win_piggy, hmm);
