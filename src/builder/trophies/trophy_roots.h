#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// The place of one trophy.
struct TrophyRoot {
    /// The values that `trophyType` may take.
    static std::vector<std::string> GetAllTrophies();

    std::string trophyType;
    Ref<Transform> objectAnchor;
    Ref<Transform> cameraAnchor;
    Ref<SceneObject> builderFreeLookTargetGo;  ///< Active only while a trophy stands here.

    AUTHORED_RECORD(TrophyRoot, trophyType, objectAnchor, cameraAnchor, builderFreeLookTargetGo);
};

/// Stands the player's trophies in their places. There may be only one at a time.
class TrophyRoots : public Behaviour {
public:
    static Ref<TrophyRoots> Instance() { return Slot<Ref<TrophyRoots>>(); }

    /// Null for a type that has no place.
    const TrophyRoot* GetTrophyRoot(const std::string& type) const;
    Ref<Transform> GetCameraAnchor(const std::string& type) const { return RootOf(type).cameraAnchor; }
    /// Of its lobby level.
    Ref<SceneObject> CreateTrophy(const std::string& type, bool isVfxOn);
    void ReplaceTrophy(const std::string& type, const Ref<SceneObject>& trophy);
    void PlaySpawnVfx(const std::string& type);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    const TrophyRoot& RootOf(const std::string& type) const;

    std::vector<TrophyRoot> trophyRoots;
    Ref<SceneObject> spawnVfx;
    OrderedMap<std::string, Ref<SceneObject>> trophyObjects;

    AUTHORED_FIELDS(TrophyRoots, Behaviour, trophyRoots, spawnVfx);
};

}  // namespace Modules::UiKit::Builder
