/*
 * Sets the contract between a game and whichever social service is in use. Game code fetches the
 * active platform, asks it for data or hands it progress, and receives the outcome through
 * callbacks. Loaded lists are optional values, so a callback has to test for a value before it
 * walks the list. Achievements, scores and leaderboards can also be held as objects that report or
 * load themselves.
 */
#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"

/// What a social service offers a game: a signed-in player, achievements, leaderboards and scores.
namespace Modules::General::SocialPlatforms {

// The numbers are written out, so reordering the names does not change a value that was stored or
// passed as an integer.
enum class UserState { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };
enum class UserScope { Global = 0, FriendsOnly = 1 };
enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };

/// A span of ranks, from `from`, 1-based.
struct Range {
    // With from 11 and count 10 the span covers ranks 11 to 20. The default of 0 and 0 covers no
    // rank at all, so both fields have to be set for a real span.
    int from = 0;
    int count = 0;
};

class IUserProfile {
public:
    virtual ~IUserProfile() = default;

    virtual std::string userName() const = 0;
    virtual std::string id() const = 0;
    virtual bool isFriend() const = 0;
    virtual UserState state() const = 0;
    // May be null, so check it before drawing.
    virtual std::shared_ptr<Texture> image() const = 0;
};

// Inherits the profile virtually. A class that combines this with another profile base, itself
// virtually derived, then holds a single profile part, and converting it to IUserProfile stays
// unambiguous. Dropping the virtual here would break such classes.
class ILocalUser : public virtual IUserProfile {
public:
    virtual void Authenticate(Callback<bool> callback) = 0;
    virtual void Authenticate(Callback<bool, std::string> callback) = 0;
    virtual void LoadFriends(Callback<bool> callback) = 0;
    virtual std::vector<std::shared_ptr<IUserProfile>> friends() const = 0;
    virtual bool authenticated() const = 0;
    virtual bool underage() const = 0;
};

// The describing side of an achievement: title, texts and points, with no progress. Match it to an
// IAchievement through the id.
class IAchievementDescription {
public:
    virtual ~IAchievementDescription() = default;

    virtual std::string id() const = 0;
    virtual void setId(std::string value) = 0;
    virtual std::string title() const = 0;
    virtual std::shared_ptr<Texture> image() const = 0;
    virtual std::string achievedDescription() const = 0;
    virtual std::string unachievedDescription() const = 0;
    virtual bool hidden() const = 0;
    virtual int points() const = 0;
};

class IAchievement {
public:
    virtual ~IAchievement() = default;

    // Takes no number, so the id and percentage have to be set on the object before the call.
    virtual void ReportProgress(Callback<bool> callback) = 0;
    virtual std::string id() const = 0;
    virtual void setId(std::string value) = 0;
    virtual double percentCompleted() const = 0;
    virtual void setPercentCompleted(double value) = 0;
    virtual bool completed() const = 0;
    virtual bool hidden() const = 0;
    virtual DateTime lastReportedDate() const = 0;
};

// Carries a raw value for comparing and a separate formatted text for display.
class IScore {
public:
    virtual ~IScore() = default;

    virtual void ReportScore(Callback<bool> callback) = 0;
    virtual std::string leaderboardID() const = 0;
    virtual void setLeaderboardID(std::string value) = 0;
    virtual std::int64_t value() const = 0;
    virtual void setValue(std::int64_t value) = 0;
    virtual DateTime date() const = 0;
    virtual std::string formattedValue() const = 0;
    virtual std::string userID() const = 0;
    virtual int rank() const = 0;
};

class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;

    virtual void SetUserFilter(const std::vector<std::string>& userIDs) = 0;
    // The callback carries only a flag. Read the results from scores() and localUserScore() after
    // it arrives.
    virtual void LoadScores(Callback<bool> callback) = 0;
    virtual bool loading() const = 0;
    virtual std::string id() const = 0;
    virtual void setId(std::string value) = 0;
    virtual UserScope userScope() const = 0;
    virtual void setUserScope(UserScope value) = 0;
    virtual Range range() const = 0;
    virtual void setRange(Range value) = 0;
    virtual TimeScope timeScope() const = 0;
    virtual void setTimeScope(TimeScope value) = 0;
    virtual std::shared_ptr<IScore> localUserScore() const = 0;
    virtual std::uint32_t maxRange() const = 0;
    virtual std::vector<std::shared_ptr<IScore>> scores() const = 0;
    virtual std::string title() const = 0;
};

using Achievements = std::optional<std::vector<std::shared_ptr<IAchievement>>>;
using AchievementDescriptions = std::optional<std::vector<std::shared_ptr<IAchievementDescription>>>;
/// None and an empty list are two answers.
using Scores = std::optional<std::vector<std::shared_ptr<IScore>>>;
using UserProfiles = std::optional<std::vector<std::shared_ptr<IUserProfile>>>;

class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;

    virtual std::shared_ptr<ILocalUser> localUser() const = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs, Callback<UserProfiles> callback) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress, Callback<bool> callback) = 0;
    virtual void LoadAchievementDescriptions(Callback<AchievementDescriptions> callback) = 0;
    virtual void LoadAchievements(Callback<Achievements> callback) = 0;
    virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, Callback<bool> callback) = 0;
    // Loads by id and gives the list to the callback, unlike the overload that takes a board,
    // whose callback gets only a flag.
    virtual void LoadScores(const std::string& leaderboardID, Callback<Scores> callback) = 0;
    virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void Authenticate(ILocalUser& user, Callback<bool> callback) = 0;
    virtual void Authenticate(ILocalUser& user, Callback<bool, std::string> callback) = 0;
    virtual void LoadFriends(ILocalUser& user, Callback<bool> callback) = 0;
    virtual void LoadScores(ILeaderboard& board, Callback<bool> callback) = 0;
    virtual bool GetLoading(const ILeaderboard& board) const = 0;
};

/// The platform that the game's social calls go to; none until one activates itself.
namespace Social {

// Returns a shared pointer, so a caller that keeps the result can finish its work even if another
// platform becomes active meanwhile. Check it for null first.
std::shared_ptr<ISocialPlatform> Active();
void SetActive(std::shared_ptr<ISocialPlatform> platform);

}  // namespace Social
}  // namespace Modules::General::SocialPlatforms
