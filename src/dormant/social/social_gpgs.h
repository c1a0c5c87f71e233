/*
 * Wraps the games service's native records in the objects of the social platform interfaces, so
 * game code sees players, achievements, scores and leaderboards without touching the plug-in. The
 * platform shares ownership of the local user, while achievements, scores and leaderboards point
 * back to the platform with weak pointers, so holding one of them does not keep the platform
 * alive. A leaderboard carries its query settings, its loading flag and its results together. The
 * platform and the leaderboard can hand out shared pointers to themselves, which works only while
 * a shared pointer owns them.
 */
#pragma once

#include "dormant/social/gpgs_contracts.h"
#include "framework/native/zo_android_java_singletone.h"

namespace Modules::General::GooglePlayGameServices {

using namespace Abstraction::GooglePlayGameServices;

/// A player of the games service, as far as the service tells.
class UserProfileGpgs : public Object, public virtual IUserProfileGpgs {
public:
    // Leaves name and id empty. The local user declares no constructor of its own, so it starts
    // this way.
    UserProfileGpgs() = default;
    // Copies the display name and id out of the native record, so the profile does not follow
    // later changes to that record.
    explicit UserProfileGpgs(const NativeUserProfile& profile) : name(profile.displayName), identifier(profile.id) {}

    std::string userName() const override { return name; }
    void setUserName(std::string value) { name = std::move(value); }
    std::string id() const override { return identifier; }
    void setId(std::string value) { identifier = std::move(value); }
    bool isFriend() const override { return false; }
    // A constant, not a presence reading: it says nothing about whether the player is really
    // connected.
    UserState state() const override { return UserState::Online; }
    // Null for each profile, so code that draws a player needs a picture of its own to fall back
    // on.
    std::shared_ptr<Texture> image() const override { return nullptr; }

private:
    // Private even to the local user class, which has to go through the setters to change the name
    // or id.
    std::string name;
    std::string identifier;
};

/// The player on this phone: signs in through the plug-in, and keeps the name and id of the last sign-in.
class LocalUserGpgs : public UserProfileGpgs, public ILocalUserGpgs {
public:
    static const Platform::NativeClass& LocalUserClass();

    void Authenticate(Callback<bool> callback) override;
    bool authenticated() const override;
    std::vector<std::shared_ptr<IUserProfile>> friends() const override;
    bool underage() const override;
    void Authenticate(Callback<bool, std::string> callback) override;
    void LoadFriends(Callback<bool> callback) override;

    // The profile's members, which both bases name.
    std::string userName() const override { return UserProfileGpgs::userName(); }
    std::string id() const override { return UserProfileGpgs::id(); }
    bool isFriend() const override { return false; }
    UserState state() const override { return UserProfileGpgs::state(); }
    std::shared_ptr<Texture> image() const override { return nullptr; }

private:
    void OnAuthenticated(bool success, const Callback<bool>& callback);
};

/// The games service as the game's social platform: achievements, leaderboards and scores through the plug-in.
class SocialGpgs : public Object, public ISocialGpgs, public std::enable_shared_from_this<SocialGpgs> {
public:
    /// Names the plug-in class "com.zolibset.ZoSocialGPGS.ZoSocialGPGS".
    class ZoSocialGPGS {};

    SocialGpgs(std::shared_ptr<ILocalUser> localUser, std::shared_ptr<IGpgsSettings> settings);

    // True only for a client id that is both present and non-empty: no value gives false, an empty
    // string gives false, and "abc" gives true. The emptiness test must come second, because it
    // reads through the optional.
    bool IsRequestedAuthCode() const override { return webClientId && !webClientId->empty(); }
    LeaderboardConfiguration GetLeaderboardConfiguration() const override { return leaderboardConfiguration; }
    void SetLeaderboardConfiguration(LeaderboardConfiguration value) override { leaderboardConfiguration = value; }
    void Activate() override;
    void SignOut() override;
    std::string GetServerAuthCode() override;
    bool HasPermission(GooglePermission permission) override;
    void RequestPermission(GooglePermission permission, Callback<bool> callback) override;
    void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType, TimeScope timeScope,
                    int rowCount, Callback<Scores> callback) override;

    // Hands out the same object on each call, so all holders see one sign-in state.
    std::shared_ptr<ILocalUser> localUser() const override { return user; }
    void LoadUsers(const std::vector<std::string>&, Callback<UserProfiles>) override {}
    void ReportProgress(const std::string& achievementID, double progress, Callback<bool> callback) override;
    void LoadAchievementDescriptions(Callback<AchievementDescriptions> callback) override;
    void LoadAchievements(Callback<Achievements> callback) override;
    std::shared_ptr<IAchievement> CreateAchievement() override;
    void ReportScore(std::int64_t score, const std::string& board, Callback<bool> callback) override;
    void LoadScores(const std::string& leaderboardID, Callback<Scores> callback) override;
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void Authenticate(ILocalUser&, Callback<bool>) override {}
    void Authenticate(ILocalUser&, Callback<bool, std::string>) override {}
    void LoadFriends(ILocalUser&, Callback<bool>) override {}
    // Hands the work to the board, which reaches a platform through its own weak pointer. The
    // results end up with the board, not here.
    void LoadScores(ILeaderboard& board, Callback<bool> callback) override { board.LoadScores(callback); }
    // The platform keeps no loading state of its own; the board's flag is the one source.
    bool GetLoading(const ILeaderboard& board) const override { return board.loading(); }

private:
    using Plugin = ZoAndroidJavaSingletone<ZoSocialGPGS>;

    /// Whichever form the caller wants, from one answer of the plug-in.
    void LoadAchievementRecords(std::function<void(std::optional<std::vector<NativeAchievement>>)> answer);

    // Has two ways to say that no client id is set, no value and an empty string, so test it
    // through IsRequestedAuthCode().
    std::optional<std::string> webClientId;
    LeaderboardConfiguration leaderboardConfiguration;
    std::shared_ptr<ILocalUser> user;
};

/// An achievement as the service reports it; progress goes back through the platform that made it.
class AchievementGpgs : public IAchievementGpgs {
public:
    // Takes a weak pointer because achievements may outlive the platform in the game's hands.
    explicit AchievementGpgs(std::weak_ptr<ISocialGpgs> socialGpgsImplementor);
    AchievementGpgs(const NativeAchievement& achievement, std::weak_ptr<ISocialGpgs> socialGpgsImplementor);

    // Depends on the type alone; the step counts are not consulted.
    bool IsIncremental() const override { return type == AchievementType::Incremental; }
    void ReportProgress(Callback<bool> callback) override;

    std::string id() const override { return identifier; }
    void setId(std::string value) override { identifier = std::move(value); }
    double percentCompleted() const override { return percent; }
    // Stores the number as given, without a range check. It does not touch the state, so setting
    // 100 does not by itself change what completed() returns.
    void setPercentCompleted(double value) override { percent = value; }
    // Read from the same field as hidden(), so the two can never both be true.
    bool completed() const override { return state == AchievementState::Unlocked; }
    bool hidden() const override { return state == AchievementState::Hidden; }
    DateTime lastReportedDate() const override { return reportedDate; }
    std::string title() const override { return titleText; }
    std::shared_ptr<Texture> image() const override { return nullptr; }
    std::string achievedDescription() const override { return achieved; }
    std::string unachievedDescription() const override { return unachieved; }
    int points() const override { return pointCount; }

    AchievementState state = AchievementState::Unlocked;
    AchievementType type = AchievementType::Standart;
    // Both step counts start at 0, so code that computes a share from them must check the total
    // before dividing. With 3 of 12 steps the share is 25 percent.
    int currentSteps = 0;
    int totalSteps = 0;

private:
    // Must be locked before use; the lock gives null once the platform is gone.
    std::weak_ptr<ISocialGpgs> socialGpgs;
    std::string identifier;
    std::string titleText;
    double percent = 0;
    DateTime reportedDate;
    std::string achieved;
    std::string unachieved;
    int pointCount = 0;
};

/// One score on a leaderboard.
class ScoreGpgs : public IScoreGpgs {
public:
    // The board's id comes in beside the native record and is kept so that the score can name its
    // board later.
    ScoreGpgs(std::string leaderboardId, const NativeScore& score, std::weak_ptr<ISocialGpgs> socialGpgsImplementor);

    void ReportScore(Callback<bool> callback) override;
    std::string leaderboardID() const override { return leaderboard; }
    void setLeaderboardID(std::string value) override { leaderboard = std::move(value); }
    std::int64_t value() const override { return scoreValue; }
    // Changes the number only. The formatted text, rank and date keep their earlier values, so a
    // score loaded as 100 and set to 250 still shows the text for 100.
    void setValue(std::int64_t value) override { scoreValue = value; }
    DateTime date() const override { return scoreDate; }
    std::string formattedValue() const override { return formatted; }
    std::string userID() const override { return user; }
    int rank() const override { return scoreRank; }

private:
    std::weak_ptr<ISocialGpgs> socialGpgs;
    std::string leaderboard;
    std::int64_t scoreValue = 0;
    DateTime scoreDate;
    std::string formatted;
    std::string user;
    int scoreRank = 0;
};

/// A leaderboard's scores and the local player's own, loaded through the platform that made it.
class LeaderboardGpgs : public Object, public ILeaderboardGpgs, public std::enable_shared_from_this<LeaderboardGpgs> {
public:
    static constexpr const char* DefaultTitle = "Default";
    // The answer of maxRange() for each board, whatever its id, type or time scope.
    static constexpr std::uint32_t DefaultMaxRange = 25;
    static constexpr LeaderboardType DefaultLeaderboardType = LeaderboardType::CurrentPlayer;
    static constexpr TimeScope DefaultTimeScope = TimeScope::AllTime;

    explicit LeaderboardGpgs(std::weak_ptr<ISocialGpgs> socialGpgsImplementor);
    LeaderboardGpgs(LeaderboardType leaderboardType, TimeScope scope, std::weak_ptr<ISocialGpgs> socialGpgsImplementor);

    LeaderboardType GetLeaderboardType() const override { return leaderboardType; }
    // Changes only the setting. Scores already held stay as they are, so until a new load they may
    // belong to the previous type.
    void SetLeaderboardType(LeaderboardType value) override { leaderboardType = value; }
    void LoadScores(Callback<bool> callback) override;
    void LoadLocalUserScore(Callback<bool> callback) override;

    bool loading() const override { return isLoading; }
    // A plain flag without a lock or an atomic, so access from several threads needs
    // synchronization outside this class.
    void setLoading(bool value) { isLoading = value; }
    std::string id() const override { return identifier; }
    void setId(std::string value) override { identifier = std::move(value); }
    TimeScope timeScope() const override { return scope; }
    // As with the type, held scores are not cleared or filtered again.
    void setTimeScope(TimeScope value) override { scope = value; }
    // Null until a score has been set, so check it before reading a rank or value.
    std::shared_ptr<IScore> localUserScore() const override { return localScore; }
    void setLocalUserScore(std::shared_ptr<IScore> value) { localScore = std::move(value); }
    std::uint32_t maxRange() const override { return DefaultMaxRange; }
    // Returns a copy of the list, but the scores in it are shared. Adding or removing entries
    // leaves the board alone, while setValue() on an entry changes the board's score too.
    std::vector<std::shared_ptr<IScore>> scores() const override { return scoreList; }
    // Replaces the whole list; nothing is merged with the earlier scores.
    void setScores(std::vector<std::shared_ptr<IScore>> value) { scoreList = std::move(value); }
    std::string title() const override { return DefaultTitle; }

    // Not offered by the service.
    void SetUserFilter(const std::vector<std::string>&) override;
    UserScope userScope() const override;
    void setUserScope(UserScope) override;
    Range range() const override;
    void setRange(Range) override;

private:
    // Weak, so a board kept by a screen does not hold the platform, and with it the local user, in
    // memory.
    std::weak_ptr<ISocialGpgs> socialGpgs;
    std::string identifier;
    TimeScope scope = DefaultTimeScope;
    LeaderboardType leaderboardType = DefaultLeaderboardType;
    bool isLoading = false;
    std::vector<std::shared_ptr<IScore>> scoreList;
    std::shared_ptr<IScore> localScore;
};

}  // namespace Modules::General::GooglePlayGameServices
