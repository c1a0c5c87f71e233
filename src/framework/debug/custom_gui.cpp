/*
 * Records presses inside a screen area and turns a quick run of them, or a held right mouse
 * button, into one flip of the overlay flag. The flags sit in a shared slot: OnFrame writes them,
 * and DrawOverlay reads them to raise the event. Outside a debug build the component leaves before
 * it hooks the draw phase.
 */
#include "framework/debug/custom_gui.h"

#include "engine/ui/input/input.h"
#include "framework/build/build_info.h"
#include "platform/phone.h"

namespace Modules::General {

bool CustomGUI::IsDevicePlatform() {
    return std::string_view(Platform::Phone::operatingSystem) == "Android";
}

void CustomGUI::OnCreated() {
    SingletonBehaviour::OnCreated();
    if (!BuildInfo::IsDebugBuild()) {
        SetEnabled(false);
        return Destroy(this);
    }
    ForgetTaps();
    Runtime::Current().Phase(FramePhase::BeforeDraw).Add(this, &CustomGUI::DrawOverlay);
}

void CustomGUI::OnFrame() {
    RecordTap();
    Overlay& overlay = Slot<Overlay>();
    const bool isHeld = IsGestureHeld();
    // Acts only when the gesture begins, so a button held for many frames flips the overlay once.
    if (isHeld && !overlay.needShowDebugSwitch) {
        overlay.needShowDebugGui = !overlay.needShowDebugGui;
        ForgetTaps();
    }
    overlay.needShowDebugSwitch = isHeld;
    if (overlay.needShowDebugGui && shouldStopTouches) Input::FeedCancel();
}

void CustomGUI::RecordTap() {
    const Vector2 position = Input::PointerPosition();
    const bool isInside = glm::all(glm::greaterThanEqual(position, clicksRectMinRelativePosition * Screen::Size())) &&
                          glm::all(glm::lessThanEqual(position, clicksRectMaxRelativePosition * Screen::Size()));
    if (!Input::PointerWentDown() || !isInside) return;
    clickTimes[clickTimesIndex] = static_cast<float>(Time::RealNow());
    clickTimesIndex = (clickTimesIndex + 1) % clickTimes.size();
}

void CustomGUI::ForgetTaps() {
    // The lowest float stands for a tap long past, so the gesture needs every slot refilled.
    clickTimes.assign(std::max(clicksCount, 1), std::numeric_limits<float>::lowest());
}

bool CustomGUI::IsGestureHeld() const {
    // The oldest kept time decides: with 5 slots and 2 seconds, presses at 10.0, 10.3, 10.6, 10.9
    // and 11.2 count until 12.0.
    return Input::IsKeyHeld(KeyCode::RightMouse) || std::ranges::min(clickTimes) >= Time::RealNow() - secondsForClicks;
}

void CustomGUI::DrawOverlay() const {
    if (IsActiveAndEnabled() && Slot<Overlay>().needShowDebugGui) OnDebugGUI().Raise();
}

}  // namespace Modules::General
