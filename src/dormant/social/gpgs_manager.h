/*
 * Gives the rest of the program one place to get the games service's three interfaces, whichever
 * store it runs on. The static accessors go through Instance() and hand out shared pointers that
 * the GpgsManager constructor has filled. On other stores those pointers hold the dummies declared
 * here, which answer through the same interfaces without reaching the plug-in. A caller can
 * therefore use the accessors without a store check, but must be ready for null objects and empty
 * results.
 */
#pragma once

#include "dormant/social/saved_games_gpgs.h"
#include "dormant/social/social_gpgs.h"

namespace Modules::General::GooglePlayGameServices {

/// For store targets without the games service: nobody signs in.
class LocalUserGpgsDummy : public ILocalUserGpgs {
public:
    std::string userName() const override { return ""; }
    std::string id() const override { return ""; }
    bool isFriend() const override { return false; }
    UserState state() const override { return UserState::Offline; }
    std::shared_ptr<Texture> image() const override { return nullptr; }
    void Authenticate(Callback<bool> callback) override { callback(false); }
    // The second argument is the error text; it stays empty here, so a caller learns of the
    // refusal from the false alone.
    void Authenticate(Callback<bool, std::string> callback) override { callback(false, ""); }
    void LoadFriends(Callback<bool> callback) override { callback(false); }
    std::vector<std::shared_ptr<IUserProfile>> friends() const override { return {}; }
    bool authenticated() const override { return false; }
    bool underage() const override { return false; }
};

/// For store targets without the games service: every answer is empty or false, at once.
class SocialGpgsDummy : public ISocialGpgs {
public:
    bool IsRequestedAuthCode() const override { return false; }
    LeaderboardConfiguration GetLeaderboardConfiguration() const override { return configuration; }
    // The one thing this dummy keeps: a configuration set here is read back by
    // GetLeaderboardConfiguration, although no load makes use of it.
    void SetLeaderboardConfiguration(LeaderboardConfiguration value) override { configuration = value; }
    void Activate() override {}
    void SignOut() override {}
    std::string GetServerAuthCode() override { return ""; }
    bool HasPermission(GooglePermission) override { return false; }
    void RequestPermission(GooglePermission, Callback<bool> callback) override { callback(false); }
    void LoadScores(const std::string&, LeaderboardType, TimeScope, int, Callback<Scores> callback) override {
        // The callback runs before LoadScores returns, so a caller must have its own state ready
        // before the call. The empty optional means that there is no answer, as opposed to an
        // empty list.
        callback(std::nullopt);
    }
    // Null here, while GpgsManager::LocalUserGpgs() still gives a dummy user on the same store.
    // Code that reaches the user by this path has to check the pointer.
    std::shared_ptr<ILocalUser> localUser() const override { return nullptr; }
    void LoadUsers(const std::vector<std::string>&, Callback<UserProfiles> callback) override {
        callback(std::nullopt);
    }
    void ReportProgress(const std::string&, double, Callback<bool> callback) override { callback(false); }
    void LoadAchievementDescriptions(Callback<AchievementDescriptions> callback) override { callback(std::nullopt); }
    void LoadAchievements(Callback<Achievements> callback) override { callback(std::nullopt); }
    std::shared_ptr<IAchievement> CreateAchievement() override { return nullptr; }
    void ReportScore(std::int64_t, const std::string&, Callback<bool> callback) override { callback(false); }
    void LoadScores(const std::string&, Callback<Scores> callback) override { callback(std::nullopt); }
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override { return nullptr; }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    void Authenticate(ILocalUser&, Callback<bool> callback) override { callback(false); }
    void Authenticate(ILocalUser&, Callback<bool, std::string> callback) override { callback(false, ""); }
    void LoadFriends(ILocalUser&, Callback<bool> callback) override { callback(false); }
    void LoadScores(ILeaderboard&, Callback<bool> callback) override { callback(false); }
    bool GetLoading(const ILeaderboard&) const override { return false; }

private:
    LeaderboardConfiguration configuration;
};

/// The games service's entry point: its wrappers, made once, real on the store that has the service.
class GpgsManager {
public:
    static GpgsManager& Instance() { return Slot<GpgsManager>(); }
    /// The store has the service, and its settings switch it on.
    static bool IsGpgsAvailable();

    static std::shared_ptr<ISocialGpgs> SocialGpgs() { return Instance().socialGpgs; }
    static std::shared_ptr<ILocalUserGpgs> LocalUserGpgs() { return Instance().localUserGpgs; }
    static std::shared_ptr<ISavedGamesGpgs> SavedGamesGpgs() { return Instance().savedGamesGpgs; }

    // Reads the settings once and passes them on; a settings instance created after this has run
    // does not reach SocialGpgs.
    GpgsManager();

private:
    // The three are set together in the constructor and not replaced afterwards, so a copy taken
    // from an accessor stays the current wrapper.
    std::shared_ptr<ISocialGpgs> socialGpgs;
    std::shared_ptr<ILocalUserGpgs> localUserGpgs;
    std::shared_ptr<ISavedGamesGpgs> savedGamesGpgs;
};

}  // namespace Modules::General::GooglePlayGameServices
