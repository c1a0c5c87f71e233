/*
 * Buffers pointer, key and text reports between frames and publishes them together as one frame's
 * state. Feeding appends to `pending`; the begin phase moves that into `current` and replays it
 * into the position and the held flags, and the pointer phase routes the same reports to
 * receivers. Queries read only the published state, so their answers do not shift when more is fed
 * during the frame.
 */
#include "engine/ui/input/input.h"

#include "engine/ui/input/pointer_router.h"

namespace Engine {
namespace {

/// Collects what is fed between frames, and makes it the state of the next one.
class InputState : public Object {
public:
    enum class Action { Press, Move, Release, Cancel };

    struct Report {
        Action action;
        Vector2 position;
    };

    struct Changes {
        std::vector<Report> pointer;
        std::vector<std::pair<KeyCode, bool>> keys;
        std::string text;
    };

    InputState() {
        Runtime::Current().Phase(FramePhase::Begin).Add(this, &InputState::BeginFrame);
        Runtime::Current().Phase(FramePhase::Pointer).Add(this, &InputState::RoutePointer);
    }

    // Looks at all of the frame's reports, not at the final state: a press and release within one
    // frame make both queries true while `isHeld` is already false.
    bool Happened(Action action) const { return std::ranges::count(current.pointer, action, &Report::action) > 0; }

    Changes pending;
    Changes current;
    std::set<KeyCode> heldKeys;
    Vector2 position{0};
    bool isHeld = false;

private:
    void BeginFrame() {
        // Leaves `pending` empty, so what is fed from now on waits for the next frame, and last
        // frame's presses and text are dropped.
        current = std::exchange(pending, {});
        for (const Report& report : current.pointer) {
            // A cancel carries no real position, only zeros, which would move the pointer to the
            // corner.
            if (report.action != Action::Cancel) position = report.position;
            if (report.action != Action::Move) isHeld = report.action == Action::Press;
        }
        for (const auto& [key, isDown] : current.keys) {
            // The last report for a key decides: down then up in one frame leaves it not held.
            heldKeys.erase(key);
            if (isDown) heldKeys.insert(key);
        }
    }

    void RoutePointer() {
        for (const Report& report : current.pointer) {
            if (report.action == Action::Press) router.Press(report.position);
            if (report.action == Action::Move) router.Move(report.position);
            if (report.action == Action::Release) router.Release(report.position);
            if (report.action == Action::Cancel) router.Cancel();
        }
    }

    PointerRouter router;
};

using Action = InputState::Action;

InputState& State() {
    return Slot<InputState>();
}

}  // namespace

Vector2 Input::PointerPosition() {
    return State().position;
}

bool Input::IsPointerHeld() {
    return State().isHeld;
}

bool Input::PointerWentDown() {
    return State().Happened(Action::Press);
}

bool Input::PointerWentUp() {
    return State().Happened(Action::Release) || State().Happened(Action::Cancel);
}

bool Input::IsKeyHeld(KeyCode key) {
    return State().heldKeys.contains(key);
}

bool Input::KeyWentDown(KeyCode key) {
    return std::ranges::count(State().current.keys, std::pair(key, true)) > 0;
}

const std::string& Input::TypedText() {
    return State().current.text;
}

void Input::FeedPress(Vector2 position) {
    State().pending.pointer.push_back({Action::Press, position});
}

void Input::FeedMove(Vector2 position) {
    // A mouse reports far more often than we draw; receivers hear one movement a frame.
    std::vector<InputState::Report>& reports = State().pending.pointer;
    // Only neighbouring moves merge. Move, move, press, move becomes move, press, move, so the
    // press keeps its place in the order.
    if (!reports.empty() && reports.back().action == Action::Move) reports.pop_back();
    reports.push_back({Action::Move, position});
}

void Input::FeedRelease(Vector2 position) {
    State().pending.pointer.push_back({Action::Release, position});
}

void Input::FeedCancel() {
    State().pending.pointer.push_back({Action::Cancel, {}});
}

void Input::FeedKey(KeyCode key, bool isDown) {
    State().pending.keys.emplace_back(key, isDown);
}

void Input::FeedText(std::string_view text) {
    State().pending.text += text;
}

}  // namespace Engine
