/*
 * Looks up announcer pictures by level kind or mechanic and loads them from their stored paths,
 * and strips file extensions from such paths.
 */
#include "puzzle/segments/levels/levels_data.h"

#include <filesystem>

#include "engine/render/sprite.h"
#include "framework/logging/custom_debug.h"

namespace Drennick::Pipes {
namespace {

template <class Key>
std::shared_ptr<Sprite> LoadAnnouncer(const OrderedMap<Key, LevelsData::Path>& paths, Key key) {
    // A key without an entry is logged and gives null, so callers must be ready to show no
    // picture.
    if (const LevelsData::Path* entry = paths.Find(key)) return Assets().Load<Sprite>(entry->path);
    Modules::General::CustomDebug::Log(fmt::format("<color=yellow>No announcer found: </color>{}", EnumName(key)));
    return nullptr;
}

}  // namespace

void LevelsData::Path::RemoveExtension() {
    const std::string extension = std::filesystem::path(path).extension();
    // An empty extension must leave here: the search below would match it at once, erase nothing
    // and never end.
    if (extension.empty()) return;
    // The search resumes where the text was cut out: "a.png.b.png" becomes "a.b.png", then "a.b".
    for (auto at = path.find(extension); at != std::string::npos; at = path.find(extension, at)) {
        path.erase(at, extension.size());
    }
}

std::shared_ptr<Sprite> LevelsData::GetStartLevelAnnouncer(LevelContentType kind) const {
    return LoadAnnouncer(startAnnouncersSprites, kind);
}

std::shared_ptr<Sprite> LevelsData::GetFinishLevelAnnouncer(LevelContentType kind) const {
    return LoadAnnouncer(finishAnnouncersSprites, kind);
}

std::shared_ptr<Sprite> LevelsData::GetMechanicLevelAnnouncer(SpecialMechanicsType mechanic) const {
    return LoadAnnouncer(mechanicAnnouncersSprites, mechanic);
}

}  // namespace Drennick::Pipes
