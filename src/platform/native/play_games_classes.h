#pragma once

#include "platform/native/native_classes.h"

namespace Platform {

inline constexpr const char* playGamesLocalUserClass = "com.zolibset.ZoSocialGPGS.ZoLocalUserGPGS";
inline constexpr const char* playGamesSocialClass = "com.zolibset.ZoSocialGPGS.ZoSocialGPGS";
inline constexpr const char* playGamesSavedGamesClass = "com.zolibset.ZoSocialGPGS.ZoSavedGamesGPGS";

/// The games service behind the three classes: one player, one saved game, and the scores and achievements sent.
/// A test switches the failures on. Every answer comes on a later frame.
struct PlayGames {
    static PlayGames& Get();

    struct Achievement {
        std::string id;
        std::string name;
        int state = 1;  ///< Revealed; 0 once unlocked.
    };

    bool failsSignIn = false;
    bool deniesPermissions = false;
    bool failsSave = false;
    bool failsLoad = false;  ///< The saved game then answers with text that is no store.

    bool isSignedIn = false;
    std::string playerId = "g07215583190";
    std::string displayName = "Player";
    /// The saved game's text, as the last successful save left it.
    std::string savedGame;
    std::vector<Achievement> achievements{{"achievement_first_level", "First level"}};
    /// The player's best score on each leaderboard.
    std::map<std::string, std::int64_t> bestScores;

    std::shared_ptr<NativeProxy> onSaved;
    std::shared_ptr<NativeProxy> onLoaded;
};

void DefinePlayGamesClasses(NativeClasses& classes);

}  // namespace Platform
