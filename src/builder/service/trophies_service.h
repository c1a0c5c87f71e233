#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// Each trophy's two levels: the one earned, and the one that stands in the builder (the lobby level).
class TrophiesService : public Object {
public:
    static std::string GetKey(const std::string& type) { return "trophy_" + type; }
    static std::string GetTrophyInLobbyKey(const std::string& type) { return GetKey(type) + "_in_lobby"; }

    int GetLevelTrophy(const std::string& type) const;
    int GetLevelTrophyInLobby(const std::string& type) const;
    /// The lobby level catches up with the earned one.
    void EqualizeLevelTrophy(const std::string& type);
    /// Nothing at the highest level.
    void IncrementLevelTrophy(const std::string& type);
    int GetMaxLevel(const std::string& type) const;
    bool IsMaxLevelInLobby(const std::string& type) const { return GetLevelTrophyInLobby(type) >= GetMaxLevel(type); }
    /// Levels count from 1.
    Ref<SceneObject> GetTemplateTrophy(const std::string& type, int level) const;
};

}  // namespace Modules::UiKit::Builder
