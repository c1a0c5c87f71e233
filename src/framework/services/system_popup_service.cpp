/*
 * Passes popup requests on to the native popup manager, and decides at start-up whether the game
 * may run. The popup service initializes the native side and completes at once. The availability
 * service reads the A/B data and then calls exactly one of its two callbacks, showing a popup
 * before it reports failure.
 */
#include "framework/services/system_popup_service.h"

#include "framework/contracts/ab_test_data.h"
#include "framework/native/zo_system_popup_manager.h"
#include "framework/services.h"

namespace Modules::General {

void SystemPopupService::ShowPopupWithoutButtons(Text title, Text message) {
    ZoSystemPopupManager::ShowPopupWithoutButtons(title, message);
}

void SystemPopupService::HidePopupWithoutButtons() {
    ZoSystemPopupManager::HidePopupWithoutButtons();
}

void SystemPopupService::ShowPopUp(Text title, Text message, Text buttonTitle, Callback<> callback) {
    ZoSystemPopupManager::ShowPopUp(title, message, buttonTitle, callback);
}

void SystemPopupService::ShowPopUpWithTwoButtons(Text title, Text message, Text firstButtonTitle,
                                                 Text secondButtonTitle, Callback<> firstButtonCallback,
                                                 Callback<> secondButtonCallback, bool isVerticalLayout) {
    ZoSystemPopupManager::ShowPopUpWithTwoButtons(title, message, firstButtonTitle, secondButtonTitle,
                                                  firstButtonCallback, secondButtonCallback, isVerticalLayout);
}

void SystemPopupService::InitializeService(Ioc::IServiceContainer&, Callback<> onCompleteCallback, ErrorCallback) {
    ZoSystemPopupManager::Initialize();
    onCompleteCallback();
}

// Only data that explicitly disables the application stops the start-up. A missing A/B service or
// missing test data gives a null `availability`, which counts as permission, so a failed fetch
// does not lock players out.
void RemoteAvailabilityService::InitializeService(Ioc::IServiceContainer& container, Callback<> onCompleteCallback,
                                                  ErrorCallback onErrorCallback) {
    const Ref<IAbTestService> abTests = container.GetService<IAbTestService>();
    const auto availability = abTests ? abTests->GetTestData<RemoteAvailabilityAbTestData>() : nullptr;
    if (!availability || availability->IsApplicationEnabled) {
        CustomDebug::Log("Application is allowed to run");
        return onCompleteCallback();
    }
    // The popup is optional: without a popup service the failure is still logged and reported
    // below. It has no buttons, and nothing here hides it again.
    if (const Ref<ISystemPopupService> popups = Services::SystemPopupService()) {
        popups->ShowPopupWithoutButtons("Error", "Sorry, this game is unavailable in your country");
    }
    CustomDebug::LogError("Application is not allowed to run");
    onErrorCallback(this, InitializationStatus::Failed);
}

}  // namespace Modules::General
