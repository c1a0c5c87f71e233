#include "playtest/patience.h"

#include <cstdint>

#include "engine/render/camera.h"
#include "playtest/command.h"
#include "playtest/game_view.h"
#include "playtest/targets.h"

namespace Playtest {

namespace {

/// How long a level may take before the player gives up, in game seconds.
constexpr double giveUpAfter = 600;
/// How long a button has to stay before it is taken, so that its screen has settled.
constexpr double settleTime = 0.8;

/// What a patient player taps, best first. A video's skip and the menu's play button are not among them. A chest is
/// a target only while it is closed, and opening it spends a key: with none left, the chest room offers "no thanks".
constexpr std::array takenButtons = {"ConsentPopup/AcceptButton",
                                     "TestAd/CloseButton",
                                     "ContinueButton",
                                     "ClaimButton",
                                     "CollectButton",
                                     "FreeButton",
                                     "NoThanksButton",
                                     "OkButton",
                                     "CloseButton",
                                     "ChestItem"};

bool IsInPlay(const GameView& view) {
    return view.state == "gameplay" && view.screen == "Ingame" && view.isSegmentActive && view.popups.empty();
}

/// Tells how long the game camera has stood still: a player waits for the picture to settle before touching it.
class CameraWatch {
public:
    bool HasSettled() {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return false;
        const Vector4 pose(camera->GetTransform()->Position(), camera->OrthographicSize());
        if (pose != lastPose) stillSince = Time::FrameCount();
        lastPose = pose;
        return (Time::FrameCount() - stillSince) / 60.0 >= settleTime;
    }

private:
    Vector4 lastPose{0};
    int stillSince = 0;
};

/// In play, framed at the playing size, still, and with something to touch.
bool IsPlayable(const GameView& view, CameraWatch& camera) {
    const bool hasSettled = camera.HasSettled();
    return IsInPlay(view) && view.isSegmentFramed && hasSettled && !PlayTargets().empty();
}

std::optional<std::string> ButtonToTake(bool wantsToPlay) {
    const std::vector<Target> targets = Targets();
    for (const char* name : takenButtons) {
        if (FindTarget(name, targets)) return name;
    }
    if (wantsToPlay && FindTarget("PlayButton", targets)) return "PlayButton";
    return std::nullopt;
}

}  // namespace

void PlayPatiently(Player& player, int levels, const std::function<void()>& solve) {
    std::optional<std::int64_t> goal;
    std::optional<int> lastLevel;
    std::string solvedSegment;
    CameraWatch camera;
    for (int sinceProgress = Time::FrameCount(); (Time::FrameCount() - sinceProgress) / 60.0 < giveUpAfter;) {
        const GameView view = ViewGame();
        // The game's level stops at its most, so a goal past it counts as reached there.
        if (!goal && view.playerLevel)
            goal = std::min<std::int64_t>(std::int64_t{*view.playerLevel} + levels, view.mostPlayerLevel);
        if (view.playerLevel != lastLevel) sinceProgress = Time::FrameCount();
        lastLevel = view.playerLevel;
        const bool hasWon = goal && view.playerLevel && *view.playerLevel >= *goal;
        const bool isPlayable = IsPlayable(view, camera);
        if (levels == 0 && isPlayable) return;
        if (levels > 0 && hasWon && view.screen == "Main" && view.popups.empty()) return;

        // A segment restarted after a loss is a new one, with the same path.
        const std::string segment = view.segmentPath + "#" + std::to_string(view.segment.value_or(0));
        if (isPlayable && segment != solvedSegment) {
            solvedSegment = segment;
            solve();
            continue;
        }
        if (!IsInPlay(view)) solvedSegment.clear();
        if (const std::optional<std::string> button = ButtonToTake(levels == 0 || !hasWon)) {
            player.Wait(settleTime);
            if (const std::optional<Target> target = FindTarget(*button)) player.Tap(target->position);
            continue;
        }
        player.Step();
    }
    throw ScriptError(fmt::format("no level was won within {} seconds", giveUpAfter));
}

}  // namespace Playtest
