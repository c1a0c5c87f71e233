#pragma once

#include "game_services/meta/trophy_type.h"

namespace Kestro::Services {
class ITrophiesService;
}

namespace Drennick::Trophies {

using Kestro::Services::TrophyType;

struct TrophyTypeExtension {
    /// Every kind but `None`, in ascending order.
    static const std::vector<TrophyType>& AllTypesExceptNone();
};

/// Where one kind of trophy stands in the lobby.
struct TrophyRoot {
    Ref<Transform> objectAnchor;
    Ref<Transform> cameraAnchor;
    Ref<SceneObject> funFairFreeLookTargetGo;  ///< Active only while a trophy stands here.

    AUTHORED_RECORD(TrophyRoot, objectAnchor, cameraAnchor, funFairFreeLookTargetGo);
};

/// Stands the trophies that the player holds in the lobby at their anchors. There may be only one at a time.
class TrophyRoots : public Behaviour {
public:
    static Ref<TrophyRoots> Instance() { return Slot<Ref<TrophyRoots>>(); }

    /// Of the kind's lobby level.
    Ref<SceneObject> CreateTrophy(TrophyType type, bool isVfxOn);
    void PlaySpawnVfx(TrophyType type);
    void ReplaceTrophy(TrophyType type, const Ref<SceneObject>& trophy);
    Ref<Transform> GetCameraAnchor(TrophyType type) const { return RootOf(type).cameraAnchor; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    /// Every kind but `None` must have one.
    const TrophyRoot& RootOf(TrophyType type) const;

    OrderedMap<TrophyType, TrophyRoot> trophyRoots;
    Ref<SceneObject> spawnVfx;
    Ref<Kestro::Services::ITrophiesService> trophiesService;
    OrderedMap<TrophyType, Ref<SceneObject>> trophyObjects;

    AUTHORED_FIELDS(TrophyRoots, Behaviour, trophyRoots, spawnVfx);
};

}  // namespace Drennick::Trophies
