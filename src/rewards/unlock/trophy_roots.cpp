/*
 * Keeps one lobby object for each kind of trophy, and the single live instance that others reach
 * it through. On creation it asks the trophies service for each kind's level and fills the
 * anchors; later a new object can be made and then swapped in. Making an object does not record
 * it: the swap does that and removes the old one.
 */
#include "rewards/unlock/trophy_roots.h"

#include "game_services/meta/trophies_service.h"
#include "game_services/services_hub.h"

namespace Drennick::Trophies {

namespace {

constexpr float spawnVfxLifetime = 2;

}  // namespace

const std::vector<TrophyType>& TrophyTypeExtension::AllTypesExceptNone() {
    static const std::vector<TrophyType> all{TrophyType::Bonus_Kitchen, TrophyType::Bonus_Pirates,
                                             TrophyType::Boss_Phone, TrophyType::Boss_Diamond, TrophyType::Boss_Safe};
    return all;
}

void TrophyRoots::OnCreated() {
    // Checked before the slot is written, so a second instance cannot displace the first.
    if (Instance()) throw InvalidOperationError("There are trophy roots already");
    Slot<Ref<TrophyRoots>>() = this;
    trophiesService = Kestro::Services::ServicesHub::Instance()->Trophies();
    for (const TrophyType type : TrophyTypeExtension::AllTypesExceptNone()) {
        // Level 0 means that nothing is held: the kind gets a null entry and its look target is
        // switched off.
        const bool isShown = trophiesService->GetLevelTrophyInLobby(type) > 0;
        trophyObjects.Set(type, isShown ? CreateTrophy(type, false) : nullptr);
        RootOf(type).funFairFreeLookTargetGo->SetActive(isShown);
    }
}

void TrophyRoots::OnDestroyed() {
    if (Instance() != this) throw InvalidOperationError("These are not the live trophy roots");
    Slot<Ref<TrophyRoots>>() = nullptr;
}

const TrophyRoot& TrophyRoots::RootOf(TrophyType type) const {
    if (const TrophyRoot* root = trophyRoots.Find(type)) return *root;
    throw KeyNotFoundError("The trophy " + EnumName(type) + " has no root");
}

Ref<SceneObject> TrophyRoots::CreateTrophy(TrophyType type, bool isVfxOn) {
    if (isVfxOn) PlaySpawnVfx(type);
    // Read at each call, so a trophy made after a level change has the new level's model.
    const int level = trophiesService->GetLevelTrophyInLobby(type);
    return Instantiate(trophiesService->GetTemplateTrophy(type, level), RootOf(type).objectAnchor);
}

void TrophyRoots::PlaySpawnVfx(TrophyType type) {
    // The effect is destroyed 2 seconds after it is spawned, with no need for the caller to keep
    // it.
    Destroy(Instantiate(spawnVfx, RootOf(type).objectAnchor), spawnVfxLifetime);
}

void TrophyRoots::ReplaceTrophy(TrophyType type, const Ref<SceneObject>& trophy) {
    // A reference into the map, so the assignment below also updates the stored entry.
    Ref<SceneObject>& shown = trophyObjects[type];
    // Handing in the object already shown must not reach the Destroy below, which would remove the
    // very trophy to keep.
    if (shown == trophy) return;
    if (shown) Destroy(shown);
    shown = trophy;
    trophy->GetTransform()->SetParent(RootOf(type).objectAnchor);
    RootOf(type).funFairFreeLookTargetGo->SetActive(true);
}

}  // namespace Drennick::Trophies
