/*
 * Shows the popup without buttons through the activity, and makes the popup calls throw until
 * `Initialize` has run. Callbacks meant for native code wait in a map under generated names until
 * they are called by name.
 */
#include "framework/native/zo_system_popup_manager.h"

#include "framework/logging/custom_debug.h"
#include "framework/native/zo_activity.h"
#include "framework/serialization/guid.h"

namespace Modules::General {
namespace {

struct State {
    bool isInitialized = false;
    std::map<std::string, Callback<>> sendersCallback;
};

}  // namespace

void ZoSystemPopupManager::Initialize() {
    Slot<State>().isInitialized = true;
}

void ZoSystemPopupManager::ShowPopupWithoutButtons(const Text& title, const Text& message) {
    CheckInitialization();
    ZoActivity::ShowPopup(CheckText(title), CheckText(message), false, {}, false);
}

void ZoSystemPopupManager::ShowPopUp(const Text&, const Text&, const Text&, const Callback<>&) {
    CheckInitialization();
}

void ZoSystemPopupManager::ShowPopUpWithTwoButtons(const Text&, const Text&, const Text&, const Text&,
                                                   const Callback<>&, const Callback<>&, bool, bool) {
    CheckInitialization();
}

void ZoSystemPopupManager::CheckInitialization() {
    if (!Slot<State>().isInitialized) throw InvalidOperationError(NoSystemPopupManagerText);
}

std::string ZoSystemPopupManager::CheckText(const Text& value) {
    // A null text is no error: it is logged and then shown as an empty one.
    if (!value) CustomDebug::LogWarning("Provided value is null");
    return value.value_or("");
}

std::string ZoSystemPopupManager::CheckCallback(const Callback<>& callback) {
    if (!callback) return {};
    const std::string name = Guid::NewGuid().ToString();
    Slot<State>().sendersCallback[name] = callback;
    return name;
}

void ZoSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
    // `extract` takes the entry out before the callback runs, so a second call with the same name
    // finds nothing, and the callback may itself register new ones. An unknown name is ignored.
    if (const auto entry = Slot<State>().sendersCallback.extract(callbackName)) entry.mapped()();
}

}  // namespace Modules::General
