/*
 * Turns the activity's visibility event into a background event with the opposite value, so
 * visible = false is raised as true.
 */
#include "framework/native/zo_application_state_register.h"

#include "framework/native/zo_activity.h"

namespace Modules::General {
namespace {

struct State {
    void ListenToActivity() {
        // Without this check a second run would add the handler again, and each change would be
        // raised twice.
        if (isInitialized) return;
        ZoActivity::OnChangeVisibleState().Add(AppLifetime(), ZoApplicationStateRegister::ApplicationChangedState);
        isInitialized = true;
    }

    SharedEvent<bool> onApplicationEnteredBackground{[this] { ListenToActivity(); }};
    bool isInitialized = false;
};

}  // namespace

SharedEvent<bool>& ZoApplicationStateRegister::OnApplicationEnteredBackground() {
    return Slot<State>().onApplicationEnteredBackground;
}

}  // namespace Modules::General
