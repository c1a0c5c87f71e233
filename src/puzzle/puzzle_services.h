#pragma once

#include "engine/render/camera.h"
#include "game_services/services_hub.h"
#include "level_world/objects/game_camera.h"

class SegmentCharactersState;

// The puzzle's short ways to the game's services.
namespace Drennick::Pipes {

class LevelSegmentBase;

using Kestro::Services::HapticType;
using Kestro::Services::ServicesHub;
using Kestro::Services::VFXEffectType;

void PlaySound(const std::string& key);
void Vibrate(HapticType type);
/// One key at random, from the list that suits the plumber's skin.
void PlayVoiceLine(const std::vector<std::string>& male, const std::vector<std::string>& female);
Ref<Kestro::Services::VFXAssetService> Effects();
/// Nothing between levels and between segments.
Ref<LevelSegmentBase> ActiveSegment();

}  // namespace Drennick::Pipes
