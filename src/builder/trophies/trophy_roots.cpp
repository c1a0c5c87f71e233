/*
 * Keeps one trophy object per trophy type under the anchor of that type's root. On creation it
 * fills the places from the levels that the trophies service reports, and later a caller makes a
 * new trophy and hands it over to replace the old one. The live instance sits in a shared slot
 * from its creation to its destruction.
 */
#include "builder/trophies/trophy_roots.h"

#include "builder/data/builder_data.h"
#include "builder/service/builder_service.h"

namespace Modules::UiKit::Builder {

namespace {

constexpr float spawnVfxLifetime = 2;

}  // namespace

std::vector<std::string> TrophyRoot::GetAllTrophies() {
    return BuilderData::Instance()->TrophyTypes();
}

void TrophyRoots::OnCreated() {
    // Checked before the slot is written, so a second instance leaves the first one in place.
    if (Instance()) throw InvalidOperationError("There are trophy roots already");
    Slot<Ref<TrophyRoots>>() = this;
    for (const std::string& type : BuilderData::Instance()->TrophyTypes()) {
        const bool isPlaced = BuilderService::Service()->GetTrophiesService()->GetLevelTrophyInLobby(type) > 0;
        // A type at level 0 gets a null entry and an inactive look target; one at level 2 gets its
        // level 2 template, without the effect.
        trophyObjects.Set(type, isPlaced ? CreateTrophy(type, false) : nullptr);
        // Needs a root for each type, even one with no trophy placed, and throws otherwise.
        RootOf(type).builderFreeLookTargetGo->SetActive(isPlaced);
    }
}

void TrophyRoots::OnDestroyed() {
    if (Instance() != this) throw InvalidOperationError("These are not the live trophy roots");
    Slot<Ref<TrophyRoots>>() = nullptr;
}

// The pointer leads into the vector of roots, so it holds only while that vector is unchanged.
const TrophyRoot* TrophyRoots::GetTrophyRoot(const std::string& type) const {
    const auto found = std::ranges::find(trophyRoots, type, &TrophyRoot::trophyType);
    return found == trophyRoots.end() ? nullptr : &*found;
}

const TrophyRoot& TrophyRoots::RootOf(const std::string& type) const {
    if (const TrophyRoot* root = GetTrophyRoot(type)) return *root;
    throw KeyNotFoundError("The trophy '" + type + "' has no root");
}

// Does not record the new object; that is left to the caller, through ReplaceTrophy or the map.
Ref<SceneObject> TrophyRoots::CreateTrophy(const std::string& type, bool isVfxOn) {
    if (isVfxOn) PlaySpawnVfx(type);
    const Ref<TrophiesService> trophies = BuilderService::Service()->GetTrophiesService();
    const int level = trophies->GetLevelTrophyInLobby(type);
    return Instantiate(trophies->GetTemplateTrophy(type, level), RootOf(type).objectAnchor);
}

void TrophyRoots::ReplaceTrophy(const std::string& type, const Ref<SceneObject>& trophy) {
    Ref<SceneObject>& placed = trophyObjects[type];
    // Handing over the trophy that already stands here must not destroy it.
    if (placed == trophy) return;
    if (placed) Destroy(placed);
    placed = trophy;
    trophy->GetTransform()->SetParent(RootOf(type).objectAnchor);
    RootOf(type).builderFreeLookTargetGo->SetActive(true);
}

void TrophyRoots::PlaySpawnVfx(const std::string& type) {
    Destroy(Instantiate(spawnVfx, RootOf(type).objectAnchor), spawnVfxLifetime);
}

}  // namespace Modules::UiKit::Builder
