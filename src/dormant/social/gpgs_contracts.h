/*
 * Sets out the data and the interfaces for achievements, leaderboards, sign-in and saved games.
 * Enums with fixed numbers and plain records describe what is exchanged with the plug-in, and the
 * parse functions turn its JSON into those records. The interfaces extend the general social ones
 * with what this service adds, such as server auth codes, permissions and leaderboard types. Saved
 * games stand apart as a key-value store with events for loading and saving.
 */
#pragma once

#include "dormant/social/social_platform.h"
#include "framework/native/shared_event.h"
#include "framework/singletons/scriptable_singleton.h"

namespace Modules::General::Abstraction::GooglePlayGameServices {

using namespace SocialPlatforms;

// Their numbers cross to the plug-in as integers.
enum class AchievementState { Unlocked = 0, Revealed = 1, Hidden = 2 };
enum class AchievementType { Standart = 0, Incremental = 1 };
enum class GooglePermission { Profile = 0, DriveAppFolder = 1, GamesLite = 2 };
enum class LeaderboardType { CurrentPlayer = 0, Centered = 1, Top = 2 };
// The configuration and `LoadScores` use `TimeScope`, a separate enum, so a plain cast between the
// two would rest on their numbers agreeing.
enum class LeaderboardTimeSpan { Daily = 0, Weekly = 1, AllTime = 2 };
// These two are the enums that appear as fields of `NativeAchievement`. A new enumerator has to be
// added to its list here as well as to the enum.
ENUM_NAMES(AchievementState, Unlocked, Revealed, Hidden);
ENUM_NAMES(AchievementType, Standart, Incremental);

/// How scores are asked for when the caller does not say.
struct LeaderboardConfiguration {
    LeaderboardType leaderboardType = LeaderboardType::CurrentPlayer;
    TimeScope timeScope = TimeScope::Today;
    int rowCount = 0;
};

// Lets readers of the settings depend on three getters instead of on the asset class.
class IGpgsSettings {
public:
    virtual ~IGpgsSettings() = default;

    virtual bool IsGpgsEnabled() const = 0;
    virtual std::string AppId() const = 0;
    virtual std::string WebClientId() const = 0;
};

/// The games service's settings.
class ZoGPGSSettings : public ScriptableSingleton<ZoGPGSSettings>, public IGpgsSettings {
public:
    bool IsGpgsEnabled() const override;
    std::string AppId() const override { return appId; }
    std::string WebClientId() const override { return webClientId; }

    // A new asset starts switched off and with empty ids.
    bool isGpgsEnabled = false;
    std::string appId;        ///< Nothing reads it.
    std::string webClientId;  ///< Without it no server auth code is asked for.

private:
    AUTHORED_FIELDS(ZoGPGSSettings, Asset, isGpgsEnabled, appId, webClientId);
};

// The records that the plug-in sends as JSON, under these member names.

struct NativeUserProfile {
    std::string id;
    std::string name;
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;

    std::string ToString() const;
};

struct NativeAchievement {
    std::string id;
    std::string name;
    std::string description;
    std::int64_t xpValue = 0;
    // The default is the number 0, which here means unlocked: a record whose state was never set
    // looks like an earned achievement.
    AchievementState state = AchievementState::Unlocked;
    AchievementType type = AchievementType::Standart;
    // Needs 64 bits, as a signed 32-bit count of milliseconds runs out after about 25 days.
    std::int64_t lastUpdatedTimestamp = 0;  ///< Milliseconds since the Unix epoch.
    int currentSteps = 0;
    // Starts at 0, so check it before working out a share: 3 of 10 steps is 30 percent, but 0 of 0
    // has no answer.
    int totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;

    DateTime LastReportedDate() const;
    std::string ToString() const;
};

struct NativeScore {
    std::int64_t score = 0;
    std::int64_t timestampMillis = 0;
    // Compare by `score` and not by this: as text, "1000" sorts before "999".
    std::string displayScore;
    std::string playerId;
    std::int64_t rank = 0;

    DateTime Date() const;
    std::string ToString() const;
};

/// These parse what the plug-in sends; text that is not what they expect gives nothing.
std::optional<NativeUserProfile> ParseUserProfile(std::string_view json);
// An empty list and an empty optional differ: the first is a valid answer without entries, the
// second is text that could not be used. Test the optional before the list.
std::optional<std::vector<NativeAchievement>> ParseAchievements(std::string_view json);
// The result is a list whatever the flag says, so even a single score is taken out of a vector.
std::optional<std::vector<NativeScore>> ParseScores(std::string_view json, bool isSingleObject);

// The virtual base gives a class that reaches `IUserProfileGpgs` by more than one path a single
// profile part.
class IUserProfileGpgs : public virtual IUserProfile {};
class ILocalUserGpgs : public virtual IUserProfileGpgs, public ILocalUser {};
class IScoreGpgs : public IScore {};

// Joins an achievement and its description in one object. A function named by both bases would be
// ambiguous when called through this class; declaring it again gives the lookup one match, and one
// override serves both bases.
class IAchievementGpgs : public IAchievement, public IAchievementDescription {
public:
    virtual bool IsIncremental() const = 0;

    // Both bases name these.
    std::string id() const override = 0;
    void setId(std::string value) override = 0;
    bool hidden() const override = 0;
};

class ILeaderboardGpgs : public ILeaderboard {
public:
    virtual LeaderboardType GetLeaderboardType() const = 0;
    virtual void SetLeaderboardType(LeaderboardType value) = 0;
    virtual void LoadLocalUserScore(Callback<bool> callback) = 0;
};

class ISocialGpgs : public ISocialPlatform {
public:
    virtual bool IsRequestedAuthCode() const = 0;
    // Returns a copy, so changing one field takes three steps: get the configuration, change it,
    // and set it again.
    virtual LeaderboardConfiguration GetLeaderboardConfiguration() const = 0;
    virtual void SetLeaderboardConfiguration(LeaderboardConfiguration value) = 0;
    virtual void Activate() = 0;
    virtual void SignOut() = 0;
    virtual std::string GetServerAuthCode() = 0;
    virtual bool HasPermission(GooglePermission permission) = 0;
    virtual void RequestPermission(GooglePermission permission, Callback<bool> callback) = 0;
    // A new overload hides the inherited ones of the same name; the using declaration after it
    // keeps them callable through this interface.
    virtual void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType, TimeScope timeScope,
                            int rowCount, Callback<Scores> callback) = 0;
    using ISocialPlatform::LoadScores;
};

/// One flat store of typed values, mirrored to one saved game of the games service.
class ISavedGamesGpgs {
public:
    virtual ~ISavedGamesGpgs() = default;

    // Any thread may subscribe.
    SharedEvent<bool> OnProgressLoad;
    SharedEvent<bool> OnProgressSaved;

    virtual bool IsAuthenticated() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Initialize() = 0;

    // No save is asked for by default, so a run of setters can be followed by one `Save`. Default
    // arguments follow the static type of the call, so an implementation that is called directly
    // must repeat the same ones.
    virtual void SetBool(const std::string& key, bool value, bool shouldSaveImmediately = false) = 0;
    virtual void SetFloat(const std::string& key, float value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDouble(const std::string& key, double value, bool shouldSaveImmediately = false) = 0;
    virtual void SetInt(const std::string& key, int value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDateTime(const std::string& key, DateTime value, bool shouldSaveImmediately = false) = 0;
    // With the type in the name, a string literal cannot land in the wrong setter; among overloads
    // it would prefer `bool` to `std::string`.
    virtual void SetString(const std::string& key, const std::string& value, bool shouldSaveImmediately = false) = 0;

    // With the usual default, false can mean a stored false or an absent key; `HasKey` tells them
    // apart.
    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual double GetDouble(const std::string& key, double defaultValue = 0) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual DateTime GetDateTime(const std::string& key, DateTime defaultValue = {}) const = 0;
    // The only getter that can return nothing, which separates an absent key from stored empty
    // text.
    virtual std::optional<std::string> GetString(const std::string& key,
                                                 std::optional<std::string> defaultValue = {}) const = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
    virtual void LoadGameProgress() = 0;
    virtual void DeleteGameProgress() = 0;
};

}  // namespace Modules::General::Abstraction::GooglePlayGameServices
