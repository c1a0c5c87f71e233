#include "advertising/manager/inactivity_timer.h"

#include "engine/ui/input/input.h"

namespace Modules::Advertising {

void InactivityTimer::ResetIfExists() {
    if (HasFoundInstance()) Instance()->ResetInactivityTimer();
}

void InactivityTimer::OnFrame() {
    // A quick tap may begin and end between two frames.
    if (Input::IsPointerHeld() || Input::PointerWentDown()) return ResetInactivityTimer();
    if (UpdateTimerCondition && !UpdateTimerCondition()) return;
    inactivityTime += Time::Delta();
    OnUpdateInactivityTimer.Raise();
}

}  // namespace Modules::Advertising
