/*
 * Thin wrappers that fetch a service from the hub on each call and pass the request on. Nothing is
 * cached here, so a changed skin or level shows up at the next call. Voice lines pick their key
 * first and then go through the same path as other sounds.
 */
#include "puzzle/puzzle_services.h"

#include "framework/collections/array_extension.h"
#include "game_services/levels/level.h"
#include "game_services/sound/sounds_service.h"
#include "puzzle/segments/level_segment_base.h"

namespace Drennick::Pipes {

void PlaySound(const std::string& key) {
    ServicesHub::Instance()->Sounds()->Play(key);
}

void Vibrate(HapticType type) {
    ServicesHub::Instance()->VibrationService()->PlayVibration(type);
}

void PlayVoiceLine(const std::vector<std::string>& male, const std::vector<std::string>& female) {
    const bool isFemale = ServicesHub::Instance()->PlayerDataService()->Skins()->IsCurrentSkinFemale();
    PlaySound(Modules::General::ArrayExtension::RandomObject(isFemale ? female : male));
}

Ref<Kestro::Services::VFXAssetService> Effects() {
    return ServicesHub::Instance()->AssetServices()->VFXService();
}

Ref<LevelSegmentBase> ActiveSegment() {
    const Ref<Kestro::Services::Level> level = ServicesHub::Instance()->LevelService()->ActiveLevel();
    return level ? level->ActiveSegment() : nullptr;
}

}  // namespace Drennick::Pipes
