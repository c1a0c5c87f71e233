/*
 * Turns pointer presses and releases into paired touch reports on the hub, with isTouching
 * remembering whether a touch is open.
 */
#include "builder/screen/builder_screen_touch_zone.h"

namespace Modules::UiKit::Builder {

void BuilderScreenTouchZone::OnActivated() {
    events.Join();
    touchZoneEventTrigger->PointerDown.Add(this, [this](const PointerEvent&) { BeginTouch(); });
    touchZoneEventTrigger->PointerUp.Add(this, [this](const PointerEvent&) { EndTouch(); });
}

void BuilderScreenTouchZone::OnDeactivated() {
    touchZoneEventTrigger->PointerDown.Clear();
    touchZoneEventTrigger->PointerUp.Clear();
    // A touch still held at this point is closed here, since its release can no longer arrive.
    EndTouch();
}

void BuilderScreenTouchZone::BeginTouch() {
    // The exchange sets the flag and yields its old value, so a second press before a release
    // reports nothing.
    if (!std::exchange(isTouching, true) && events) events->BeginTouch();
}

void BuilderScreenTouchZone::EndTouch() {
    if (std::exchange(isTouching, false) && events) events->EndTouch();
}

}  // namespace Modules::UiKit::Builder
