/*
 * Carries sign-in, achievements, scores and leaderboards between the program's social interfaces
 * and the plug-in's static Java methods. A request wraps its callback with ZoAndroidJavaCallback;
 * the answer comes later as a bool or as JSON text, which is parsed into records and wrapped in
 * achievement or score objects. Those objects hold only a weak pointer to the SocialGpgs that made
 * them, and send their reports back through it. So SocialGpgs must be owned by a shared pointer,
 * and the objects outlive it harmlessly by answering false. The active platform is kept in one
 * slot shared by the whole program.
 */
#include "dormant/social/social_gpgs.h"

#include "dormant/errors.h"
#include "framework/native/zo_android_java_callback.h"
#include "framework/native/zo_android_java_singletone.h"

namespace Modules::General::GooglePlayGameServices {
namespace {

using Arbel::NotImplementedError;

/// Answers reach the main loop before anything of this module runs.
constexpr float onMainThread = 0;

struct LocalUserState {
    // Optional, so that the Java class is looked up on first use and not when the slot is made.
    std::optional<Platform::NativeClass> localUserClass;
};

// Marked as not returning, so that methods with a result type can end in this call without a
// return statement.
[[noreturn]] void ThrowNotImplemented() {
    throw NotImplementedError("The method or operation is not implemented.");
}

int ToTimeSpan(TimeScope scope) {
    const int number = static_cast<int>(scope);
    // Only 0 and 1 are passed on as they are; any other scope, such as 2, becomes AllTime.
    return number == 0 || number == 1 ? number : static_cast<int>(LeaderboardTimeSpan::AllTime);
}

}  // namespace

const Platform::NativeClass& LocalUserGpgs::LocalUserClass() {
    std::optional<Platform::NativeClass>& handle = Slot<LocalUserState>().localUserClass;
    // Made once and then shared by every LocalUserGpgs, because the handle sits in the slot and
    // not in the object.
    if (!handle) handle.emplace("com.zolibset.ZoSocialGPGS.ZoLocalUserGPGS");
    return *handle;
}

void LocalUserGpgs::Authenticate(Callback<bool> callback) {
    // The caller's callback is not given to the plug-in directly: OnAuthenticated has to fill in
    // the user's name and ID first.
    const Callback<bool> answer{this, [this, callback](bool success) { OnAuthenticated(success, callback); }};
    LocalUserClass().CallStatic("ZoLocalUserGPGSAuthenticate",
                                {ZoAndroidJavaCallback::ProxyCallback(answer, onMainThread)});
}

void LocalUserGpgs::OnAuthenticated(bool success, const Callback<bool>& callback) {
    if (success) {
        // The profile is read before the callback runs, so the callback already sees the new name
        // and ID. Empty or unreadable JSON leaves the old ones in place, and the sign-in still
        // counts as a success.
        const auto json = LocalUserClass().CallStatic<std::string>("ZoLocalUserGPGSGetCurrentPlayerJSON");
        if (!json.empty()) {
            if (const std::optional<NativeUserProfile> profile = ParseUserProfile(json)) {
                // The user name comes from the profile's displayName, not from its name field.
                setUserName(profile->displayName);
                setId(profile->id);
            }
        }
    }
    callback(success);
}

bool LocalUserGpgs::authenticated() const {
    // Asks the plug-in on every call; nothing is cached, so the answer follows a sign-out at once.
    return LocalUserClass().CallStatic<bool>("ZoLocalUserGPGSIsAuthenticated");
}

bool LocalUserGpgs::underage() const {
    return LocalUserClass().CallStatic<bool>("ZoLocalUserGPGSIsUnderage");
}

std::vector<std::shared_ptr<IUserProfile>> LocalUserGpgs::friends() const {
    ThrowNotImplemented();
}

// Throws before the callback is used, where LocalUserGpgsDummy answers false. LoadFriends and
// friends() behave the same way.
void LocalUserGpgs::Authenticate(Callback<bool, std::string>) {
    ThrowNotImplemented();
}

void LocalUserGpgs::LoadFriends(Callback<bool>) {
    ThrowNotImplemented();
}

SocialGpgs::SocialGpgs(std::shared_ptr<ILocalUser> localUser, std::shared_ptr<IGpgsSettings> settings)
    : user(std::move(localUser)) {
    // Missing settings or an empty ID leave webClientId at its initial value, which Activate then
    // sends.
    if (settings && !settings->WebClientId().empty()) webClientId = settings->WebClientId();
}

void SocialGpgs::Activate() {
    Log::Info("Activate social for Android");
    // shared_from_this needs an existing shared owner, such as the one GpgsManager makes; on an
    // object without one it throws std::bad_weak_ptr. From here on the slot owns this object too.
    Social::SetActive(shared_from_this());
    Plugin::CallStatic("ZoSocialGPGSInit", {webClientId});
}

void SocialGpgs::SignOut() {
    Plugin::CallStatic("ZoSocialGPGSSignOut");
}

std::string SocialGpgs::GetServerAuthCode() {
    // The plug-in is asked only if a code was requested; otherwise the caller gets empty text.
    if (!IsRequestedAuthCode()) return "";
    return Plugin::CallStatic<std::string>("ZoSocialGPGSGetServerAuthCode");
}

bool SocialGpgs::HasPermission(GooglePermission permission) {
    return Plugin::CallStatic<bool>("ZoSocialGPGSHasPermission", {static_cast<int>(permission)});
}

void SocialGpgs::RequestPermission(GooglePermission permission, Callback<bool> callback) {
    Plugin::CallStatic("ZoSocialGPGSRequestPermission",
                       {static_cast<int>(permission), ZoAndroidJavaCallback::ProxyCallback(callback, onMainThread)});
}

void SocialGpgs::LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType, TimeScope timeScope,
                            int rowCount, Callback<Scores> callback) {
    // Without a callback nobody could receive the scores, so no request is made.
    if (!callback) return;
    // For the current player the plug-in answers with one object, for other types with an array;
    // ParseScores has to be told which to expect.
    const bool isSingleObject = leaderboardType == LeaderboardType::CurrentPlayer;
    const Callback<std::string> answer{
        this, [this, leaderboardID, isSingleObject, callback](const std::string& json) {
            if (json.empty()) return callback(std::nullopt);
            const std::optional<std::vector<NativeScore>> records = ParseScores(json, isSingleObject);
            std::vector<std::shared_ptr<IScore>> scores;
            // Two failures look different to the caller: empty text gives an empty optional, while
            // text that cannot be parsed gives an empty list. LeaderboardGpgs treats both as no
            // scores.
            for (const NativeScore& record : records.value_or(std::vector<NativeScore>()))
                scores.push_back(std::make_shared<ScoreGpgs>(leaderboardID, record, weak_from_this()));
            callback(std::move(scores));
        }};
    Plugin::CallStatic("ZoSocialGPGSLoadScores",
                       {leaderboardID, static_cast<int>(leaderboardType), ToTimeSpan(timeScope), rowCount,
                        ZoAndroidJavaCallback::ProxyCallback(answer, onMainThread)});
}

void SocialGpgs::ReportProgress(const std::string& achievementID, double progress, Callback<bool> callback) {
    // Only a full 100 unlocks an achievement. For 99.9 the callback gets false at once, and the
    // plug-in is not called.
    if (progress != 100.0) return callback(false);
    Plugin::CallStatic("ZoSocialGPGSUnlockAchievement",
                       {achievementID, ZoAndroidJavaCallback::ProxyCallback(callback, onMainThread)});
}

void SocialGpgs::LoadAchievementRecords(std::function<void(std::optional<std::vector<NativeAchievement>>)> answer) {
    const Callback<std::string> onText{this, [answer](const std::string& json) {
                                           std::optional<std::vector<NativeAchievement>> records =
                                               ParseAchievements(json);
                                           // An empty list is turned into no answer, so both
                                           // callers below have a single failure case: unreadable
                                           // text, and a list without achievements.
                                           if (records && records->empty()) records.reset();
                                           answer(std::move(records));
                                       }};
    Plugin::CallStatic("ZoSocialGPGSLoadAchievements", {ZoAndroidJavaCallback::ProxyCallback(onText, onMainThread)});
}

void SocialGpgs::LoadAchievementDescriptions(Callback<AchievementDescriptions> callback) {
    // Checked before the request, so a call without a callback costs no plug-in call.
    if (!callback) return;
    LoadAchievementRecords([this, callback](std::optional<std::vector<NativeAchievement>> records) {
        if (!records) return callback(std::nullopt);
        std::vector<std::shared_ptr<IAchievementDescription>> descriptions;
        for (const NativeAchievement& record : *records)
            descriptions.push_back(std::make_shared<AchievementGpgs>(record, weak_from_this()));
        callback(std::move(descriptions));
    });
}

void SocialGpgs::LoadAchievements(Callback<Achievements> callback) {
    if (!callback) return;
    LoadAchievementRecords([this, callback](std::optional<std::vector<NativeAchievement>> records) {
        if (!records) return callback(std::nullopt);
        std::vector<std::shared_ptr<IAchievement>> achievements;
        for (const NativeAchievement& record : *records)
            achievements.push_back(std::make_shared<AchievementGpgs>(record, weak_from_this()));
        // A list that gets here has at least one achievement, because LoadAchievementRecords has
        // removed the empty case.
        callback(std::move(achievements));
    });
}

std::shared_ptr<IAchievement> SocialGpgs::CreateAchievement() {
    return std::make_shared<AchievementGpgs>(weak_from_this());
}

void SocialGpgs::ReportScore(std::int64_t score, const std::string& board, Callback<bool> callback) {
    Plugin::CallStatic("ZoSocialGPGSSubmitScore",
                       {score, board, ZoAndroidJavaCallback::ProxyCallback(callback, onMainThread)});
}

void SocialGpgs::LoadScores(const std::string& leaderboardID, Callback<Scores> callback) {
    // The configuration is read at the time of the call, so a change to it affects later loads but
    // not one already sent.
    LoadScores(leaderboardID, leaderboardConfiguration.leaderboardType, leaderboardConfiguration.timeScope,
               leaderboardConfiguration.rowCount, callback);
}

std::shared_ptr<ILeaderboard> SocialGpgs::CreateLeaderboard() {
    // The type and time scope are copied into the board; changing the configuration later leaves
    // this board as it is. The configured row count is not passed along.
    return std::make_shared<LeaderboardGpgs>(leaderboardConfiguration.leaderboardType,
                                             leaderboardConfiguration.timeScope, weak_from_this());
}

void SocialGpgs::ShowAchievementsUI() {
    Plugin::CallStatic("ZoSocialGPGSShowAchievementsUI");
}

void SocialGpgs::ShowLeaderboardUI() {
    Plugin::CallStatic("ZoSocialGPGSShowLeaderboardUI");
}

AchievementGpgs::AchievementGpgs(std::weak_ptr<ISocialGpgs> socialGpgsImplementor)
    : socialGpgs(std::move(socialGpgsImplementor)) {}

AchievementGpgs::AchievementGpgs(const NativeAchievement& achievement, std::weak_ptr<ISocialGpgs> socialGpgsImplementor)
    : state(achievement.state),
      type(achievement.type),
      currentSteps(achievement.currentSteps),
      totalSteps(achievement.totalSteps),
      socialGpgs(std::move(socialGpgsImplementor)),
      identifier(achievement.id),
      titleText(achievement.name),
      reportedDate(achievement.LastReportedDate()),
      achieved(achievement.description),
      unachieved(achievement.description),
      pointCount(static_cast<std::int32_t>(achievement.xpValue)) {
    if (IsIncremental()) {
        // The cast comes before the division, which would otherwise be done in integers: 3 of 12
        // steps gives 25, not 0. A total of zero or less gives 0 and avoids dividing by zero.
        percent = totalSteps > 0 ? static_cast<double>(currentSteps) / totalSteps * 100 : 0;
    } else {
        // Without steps there are just two values, so such an achievement passes the 100 check in
        // SocialGpgs::ReportProgress only when percent is at its full value.
        percent = completed() ? 100 : 0;
    }
}

void AchievementGpgs::ReportProgress(Callback<bool> callback) {
    // Reporting steps is not supported. The exception comes before the owner is looked up, and the
    // callback is not called.
    if (IsIncremental()) ThrowNotImplemented();
    // Locking gives a shared pointer that keeps the platform alive during the call. If the
    // platform is already gone, the failure is logged and the callback gets false.
    const std::shared_ptr<ISocialGpgs> owner = socialGpgs.lock();
    if (!owner) {
        CustomDebug::LogError("Can't report progress for achievement!");
        return callback(false);
    }
    owner->ReportProgress(identifier, percent, callback);
}

ScoreGpgs::ScoreGpgs(std::string leaderboardId, const NativeScore& score,
                     std::weak_ptr<ISocialGpgs> socialGpgsImplementor)
    : socialGpgs(std::move(socialGpgsImplementor)),
      leaderboard(std::move(leaderboardId)),
      scoreValue(score.score),
      scoreDate(score.Date()),
      formatted(score.displayScore),
      user(score.playerId),
      scoreRank(static_cast<std::int32_t>(score.rank)) {}

void ScoreGpgs::ReportScore(Callback<bool> callback) {
    const std::shared_ptr<ISocialGpgs> owner = socialGpgs.lock();
    if (!owner) {
        CustomDebug::LogError("Can't report score!!!");
        return callback(false);
    }
    // Sends the value as loaded to the board the score was loaded from; the rank and the formatted
    // text are not sent.
    owner->ReportScore(scoreValue, leaderboard, callback);
}

LeaderboardGpgs::LeaderboardGpgs(std::weak_ptr<ISocialGpgs> socialGpgsImplementor)
    : socialGpgs(std::move(socialGpgsImplementor)) {}

LeaderboardGpgs::LeaderboardGpgs(LeaderboardType leaderboardType, TimeScope scope,
                                 std::weak_ptr<ISocialGpgs> socialGpgsImplementor)
    : socialGpgs(std::move(socialGpgsImplementor)), scope(scope), leaderboardType(leaderboardType) {}

void LeaderboardGpgs::LoadScores(Callback<bool> callback) {
    const std::shared_ptr<ISocialGpgs> owner = socialGpgs.lock();
    if (!owner) {
        CustomDebug::LogError("Error: can't load scores!");
        return callback(false);
    }
    isLoading = true;
    // For most types the load takes two requests: the board's scores, then the local user's own
    // score. The caller is answered once, after the last of them.
    owner->LoadScores(identifier, leaderboardType, scope, -1,
                      {this, [this, callback](Scores answer) {
                           // Having no scores counts as a failure, and the list from an earlier
                           // load stays in place.
                           if (!answer || answer->empty()) {
                               isLoading = false;
                               return callback(false);
                           }
                           scoreList = std::move(*answer);
                           // isLoading stays true between the two requests. A CurrentPlayer board
                           // needs no second one, since its list already holds the player's own
                           // score; localScore is not touched in that case.
                           if (leaderboardType != LeaderboardType::CurrentPlayer) return LoadLocalUserScore(callback);
                           isLoading = false;
                           callback(true);
                       }});
}

void LeaderboardGpgs::LoadLocalUserScore(Callback<bool> callback) {
    const std::shared_ptr<ISocialGpgs> owner = socialGpgs.lock();
    if (!owner) {
        CustomDebug::LogError("Error: can't load local user scores!");
        return callback(false);
    }
    isLoading = true;
    owner->LoadScores(identifier, LeaderboardType::CurrentPlayer, scope, -1, {this, [this, callback](Scores answer) {
                                                                                  isLoading = false;
                                                                                  // By now the board's scores may already have been
                                                                                  // replaced, so false here can mean that only the
                                                                                  // player's own score is missing.
                                                                                  if (!answer || answer->empty())
                                                                                      return callback(false);
                                                                                  // The request for CurrentPlayer yields a list of
                                                                                  // one, so the front element is the player's score.
                                                                                  localScore = answer->front();
                                                                                  callback(true);
                                                                              }});
}

// This and the user scope and range accessors below throw, so generic code must not call them on
// this board.
void LeaderboardGpgs::SetUserFilter(const std::vector<std::string>&) {
    ThrowNotImplemented();
}

UserScope LeaderboardGpgs::userScope() const {
    ThrowNotImplemented();
}

void LeaderboardGpgs::setUserScope(UserScope) {
    ThrowNotImplemented();
}

Range LeaderboardGpgs::range() const {
    ThrowNotImplemented();
}

void LeaderboardGpgs::setRange(Range) {
    ThrowNotImplemented();
}

}  // namespace Modules::General::GooglePlayGameServices

namespace Modules::General::SocialPlatforms::Social {
namespace {

struct ActivePlatform {
    // Shared ownership: the active platform lives at least until another one takes its place,
    // which keeps the weak pointers in its scores and achievements usable.
    std::shared_ptr<ISocialPlatform> platform;
};

}  // namespace

std::shared_ptr<ISocialPlatform> Active() {
    // Null while no platform has been set, so a caller has to check before use.
    return Slot<ActivePlatform>().platform;
}

void SetActive(std::shared_ptr<ISocialPlatform> platform) {
    // Replaces the earlier platform and gives up the slot's share in it; passing null leaves no
    // platform active.
    Slot<ActivePlatform>().platform = std::move(platform);
}

}  // namespace Modules::General::SocialPlatforms::Social
