#pragma once

#include "game_services/meta/trophy_type.h"
#include "game_services/player/prefs_service.h"

namespace Kestro::Services {

/// The level of each trophy that the player has earned, and the level that the lobby has shown so far.
class ITrophiesService {
public:
    virtual ~ITrophiesService() = default;

    virtual int GetLevelTrophy(TrophyType trophyType) const = 0;
    virtual void IncrementLevelTrophy(TrophyType trophyType) = 0;
    /// `level` is 1 to 3.
    virtual Ref<SceneObject> GetTemplateTrophy(TrophyType trophyType, int level) const = 0;
    virtual bool IsMaxLevelInLobby(TrophyType trophyType) const = 0;
    virtual int GetLevelTrophyInLobby(TrophyType trophyType) const = 0;
    /// The lobby catches up with the earned level.
    virtual void EqualizeLevelTrophy(TrophyType trophyType) = 0;
};

class TrophiesServiceImpl : public Object, public ITrophiesService {
public:
    explicit TrophiesServiceImpl(Ref<IPrefsService> prefsService) : prefsService(std::move(prefsService)) {}

    int GetLevelTrophy(TrophyType trophyType) const override;
    void IncrementLevelTrophy(TrophyType trophyType) override;
    Ref<SceneObject> GetTemplateTrophy(TrophyType trophyType, int level) const override;
    bool IsMaxLevelInLobby(TrophyType trophyType) const override;
    int GetLevelTrophyInLobby(TrophyType trophyType) const override;
    void EqualizeLevelTrophy(TrophyType trophyType) override;

private:
    Ref<IPrefsService> prefsService;
};

}  // namespace Kestro::Services
