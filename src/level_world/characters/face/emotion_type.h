/*
 * Lists the emotions and the face parts as two enums and repeats every enumerator in an ENUM_NAMES
 * call, so a value added or renamed in one list needs the same change in the other.
 */
#pragma once

#include "engine/engine.h"

// clang-format off
enum class EmotionType {
    None, Norm1, Norm2, Norm3, Happy1, Happy2, Happy3, Impatience1, Impatience2, Impatience3, Wonder1, Wonder2,
    Fear1, Fear2, Fear3, Angry1, Angry2, Angry3, Lose1, Lose2, Lose3, Gasoline_Explosion, Sleep, Disgust
};
// clang-format on
ENUM_NAMES(EmotionType, None, Norm1, Norm2, Norm3, Happy1, Happy2, Happy3, Impatience1, Impatience2, Impatience3,
           Wonder1, Wonder2, Fear1, Fear2, Fear3, Angry1, Angry2, Angry3, Lose1, Lose2, Lose3, Gasoline_Explosion,
           Sleep, Disgust);

/// A part of a face.
enum class CharacterEmotionObjectType { None, Eyes, Mouth, Brows };
ENUM_NAMES(CharacterEmotionObjectType, None, Eyes, Mouth, Brows);
