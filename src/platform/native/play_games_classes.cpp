/*
 * Plays the games service from one shared PlayGames state, which the registered functions look up
 * at each call, so a switch flipped in a test takes effect on the next call. A request changes the
 * state and writes its journal entry at once, while its callback is queued through Answer with the
 * values of that moment. Signing in comes first for most of the rest: unlocking, submitting,
 * saving and the permission check fail while the player is signed out. The saved-game callbacks
 * are registered once and shared by later saves and loads, whereas the other requests bring their
 * own callback as an argument.
 */
#include "platform/native/play_games_classes.h"

#include <nlohmann/json.hpp>

#include "platform/answer_later.h"
#include "platform/journal.h"
#include "platform/native/plugins.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

/// Calls a callback object on a later frame.
void Answer(std::shared_ptr<NativeProxy> callback, NativeArgs args) {
    // The queued call owns the callback and its arguments, so both outlive the native call that
    // asked. A null callback is accepted here, and CallPluginCallback skips it when the time
    // comes.
    AnswerLater({Engine::AppLifetime(),
                 [callback = std::move(callback), args = std::move(args)] { CallPluginCallback(callback, args); }});
}

void Record(const std::string& call, Engine::DataValue::Map details = {}) {
    Journal::Get().Record("games", call, std::move(details));
}

// Builds one leaderboard entry. A score of 1200 is written twice, as the number 1200 and as the
// text "1200". The rank is fixed at 1, since the service knows a single player.
Json ScoreJson(const std::string& playerId, std::int64_t score) {
    return {{"score", score},
            {"timestampMillis", 0},
            {"displayScore", std::to_string(score)},
            {"playerId", playerId},
            {"rank", 1}};
}

void DefineLocalUser(NativeClasses& classes) {
    classes.DefineVoid(playGamesLocalUserClass, "ZoLocalUserGPGSAuthenticate", [](const NativeArgs& args) {
        PlayGames& games = PlayGames::Get();
        // The outcome replaces the former state, so a failing attempt also signs out a player who
        // was signed in. The flag changes now, so ZoLocalUserGPGSIsAuthenticated already tells the
        // new state before the callback has run.
        games.isSignedIn = !games.failsSignIn;
        Record("sign_in", {{"success", games.isSignedIn}});
        Answer(args.at(0).AsProxy(), {games.isSignedIn});
    });
    classes.Define(playGamesLocalUserClass, "ZoLocalUserGPGSIsAuthenticated",
                   [](const NativeArgs&) { return PlayGames::Get().isSignedIn; });
    classes.DefineConstant(playGamesLocalUserClass, "ZoLocalUserGPGSIsUnderage", false);
    classes.Define(playGamesLocalUserClass, "ZoLocalUserGPGSGetCurrentPlayerJSON", [](const NativeArgs&) {
        const PlayGames& games = PlayGames::Get();
        // Both returns name NativeValue because the lambda's return type is deduced, and the two
        // must agree.
        if (!games.isSignedIn) return NativeValue("");
        const Json player{{"id", games.playerId}, {"name", games.displayName}, {"displayName", games.displayName},
                          {"title", ""},          {"iconImageUri", ""},        {"hiResImageUri", ""}};
        return NativeValue(player.dump());
    });
}

// Permission depends on the sign-in as well as on the switch, so a signed-out player has none even
// when nothing is denied.
bool HasPermission(const PlayGames& games) {
    return games.isSignedIn && !games.deniesPermissions;
}

void DefineSocial(NativeClasses& classes) {
    classes.DefineVoid(playGamesSocialClass, "ZoSocialGPGSInit", [](const NativeArgs&) { Record("init"); });
    // Only the flag is cleared. Scores, achievements and the saved game stay, and are there again
    // after the next sign-in.
    classes.DefineVoid(playGamesSocialClass, "ZoSocialGPGSSignOut", [](const NativeArgs&) {
        PlayGames::Get().isSignedIn = false;
        Record("sign_out");
    });
    classes.Define(playGamesSocialClass, "ZoSocialGPGSGetServerAuthCode",
                   [](const NativeArgs&) { return NativeValue(PlayGames::Get().isSignedIn ? "4/0AdQt8qh" : ""); });
    classes.Define(playGamesSocialClass, "ZoSocialGPGSHasPermission",
                   [](const NativeArgs&) { return HasPermission(PlayGames::Get()); });
    classes.DefineVoid(playGamesSocialClass, "ZoSocialGPGSRequestPermission", [](const NativeArgs& args) {
        const bool isGranted = HasPermission(PlayGames::Get());
        // The permission's number goes to the journal only; it has no part in whether the request
        // is granted.
        Record("request_permission", {{"permission", args.at(0).As<int>()}, {"success", isGranted}});
        Answer(args.at(1).AsProxy(), {isGranted});
    });
    classes.DefineVoid(playGamesSocialClass, "ZoSocialGPGSUnlockAchievement", [](const NativeArgs& args) {
        PlayGames& games = PlayGames::Get();
        const std::string id = args.at(0).As<std::string>();
        bool isUnlocked = false;
        for (PlayGames::Achievement& achievement : games.achievements) {
            // An unknown id or a signed-out player leaves isUnlocked false. Unlocking an
            // achievement a second time changes nothing and still counts as a success.
            if (achievement.id != id || !games.isSignedIn) continue;
            achievement.state = 0;
            isUnlocked = true;
        }
        Record("unlock_achievement", {{"id", id}, {"success", isUnlocked}});
        Answer(args.at(1).AsProxy(), {isUnlocked});
    });
    classes.DefineVoid(playGamesSocialClass, "ZoSocialGPGSLoadAchievements", [](const NativeArgs& args) {
        const PlayGames& games = PlayGames::Get();
        Record("load_achievements");
        Json list = Json::array();
        for (const PlayGames::Achievement& achievement : games.achievements) {
            list.push_back({{"id", achievement.id},
                            {"name", achievement.name},
                            {"description", achievement.name},
                            {"xpValue", 100},
                            {"state", achievement.state},
                            {"type", 0}});
        }
        // The request is journalled whether or not the player is signed in, but only a signed-in
        // player gets the list.
        Answer(args.at(0).AsProxy(), {games.isSignedIn ? list.dump() : ""});
    });
    classes.DefineVoid(playGamesSocialClass, "ZoSocialGPGSShowAchievementsUI",
                       [](const NativeArgs&) { Record("show_achievements"); });
    classes.DefineVoid(playGamesSocialClass, "ZoSocialGPGSSubmitScore", [](const NativeArgs& args) {
        PlayGames& games = PlayGames::Get();
        const auto score = args.at(0).As<std::int64_t>();
        const std::string board = args.at(1).As<std::string>();
        if (games.isSignedIn) {
            // The first score on a board creates its entry, and later ones find it there. With 500
            // stored, a submission of 300 leaves 500 and one of 700 raises it to 700; both are
            // answered as successes.
            std::int64_t& best = games.bestScores.try_emplace(board, score).first->second;
            best = std::max(best, score);
        }
        Record("submit_score", {{"leaderboard", board}, {"success", games.isSignedIn}});
        Answer(args.at(2).AsProxy(), {games.isSignedIn});
    });
    classes.DefineVoid(playGamesSocialClass, "ZoSocialGPGSLoadScores", [](const NativeArgs& args) {
        const PlayGames& games = PlayGames::Get();
        // Looked up with find, so asking about a board without scores does not create an entry for
        // it.
        const auto best = games.bestScores.find(args.at(0).As<std::string>());
        // Type 0 asks for the player's own score and gets a single object; any other type gets the
        // same object in an array of one. With a best of 500 that is {"score":500,...} against
        // [{"score":500,...}].
        const bool isCurrentPlayer = args.at(1).As<int>() == 0;
        Record("load_scores", {{"leaderboard", args.at(0).As<std::string>()}, {"type", args.at(1).As<int>()}});
        std::string answer;
        if (games.isSignedIn && best != games.bestScores.end()) {
            const Json score = ScoreJson(games.playerId, best->second);
            answer = (isCurrentPlayer ? score : Json::array({score})).dump();
        }
        // The callback is the fifth argument. The third and fourth are not read, but a caller must
        // still pass them to keep this position.
        Answer(args.at(4).AsProxy(), {answer});
    });
    classes.DefineVoid(playGamesSocialClass, "ZoSocialGPGSShowLeaderboardUI",
                       [](const NativeArgs&) { Record("show_leaderboards"); });
}

void DefineSavedGames(NativeClasses& classes) {
    classes.DefineVoid(playGamesSavedGamesClass, "ZoSavedGamesGPGSInit",
                       [](const NativeArgs&) { Record("init_saved_games"); });
    classes.DefineVoid(playGamesSavedGamesClass, "ZoSavedGamesGPGSSetCallbacks", [](const NativeArgs& args) {
        // A later registration replaces both callbacks. Until the first one they are null, and a
        // save or load then does its work without an answer.
        PlayGames::Get().onSaved = args.at(0).AsProxy();
        PlayGames::Get().onLoaded = args.at(1).AsProxy();
    });
    classes.DefineVoid(playGamesSavedGamesClass, "ZoSavedGamesGPGSSaveGameProgress", [](const NativeArgs& args) {
        PlayGames& games = PlayGames::Get();
        const bool isSaved = games.isSignedIn && !games.failsSave;
        // A failed save leaves the earlier text in place, so a later load still finds the last
        // good one.
        if (isSaved) games.savedGame = args.at(0).As<std::string>();
        Record("save_game", {{"success", isSaved}});
        // The callback is copied at the time of the request, so a new registration before the
        // answer does not redirect it.
        Answer(games.onSaved, {isSaved});
    });
    classes.DefineVoid(playGamesSavedGamesClass, "ZoSavedGamesGPGSLoadGameProgress", [](const NativeArgs&) {
        const PlayGames& games = PlayGames::Get();
        Record("load_game");
        // The failing text is JSON broken off inside a string, so parsing it fails. The stored
        // game is untouched and comes back once the switch is off.
        Answer(games.onLoaded, {games.failsLoad ? std::string("{\"cut") : games.savedGame});
    });
    // Deleting brings the text back to its state before any save, whether or not the player is
    // signed in, and calls no callback.
    classes.DefineVoid(playGamesSavedGamesClass, "ZoSavedGamesGPGSDeleteGameProgress", [](const NativeArgs&) {
        PlayGames::Get().savedGame.clear();
        Record("delete_game");
    });
}

}  // namespace

PlayGames& PlayGames::Get() {
    return Engine::Slot<PlayGames>();
}

void DefinePlayGamesClasses(NativeClasses& classes) {
    DefineLocalUser(classes);
    DefineSocial(classes);
    DefineSavedGames(classes);
}

}  // namespace Platform
