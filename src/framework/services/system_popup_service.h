/*
 * Declares two services for the start-up queue, which depend on each other only through their
 * order. The popup service is bound to its contract so that others can find it, while the
 * availability service just runs its check.
 */
#pragma once

#include "framework/contracts/device_services.h"

namespace Modules::General {

/// The native popups behind their contract.
class SystemPopupService : public Object, public ISystemPopupService, public IInitializableService {
public:
    // Starts well before the availability check at 3, which may need to show a popup.
    static InitQueueServiceAttribute InitQueueService() { return {-300, Ioc::TypeOf<ISystemPopupService>()}; }

    void ShowPopupWithoutButtons(Text title, Text message) override;
    void HidePopupWithoutButtons() override;
    void ShowPopUp(Text title, Text message, Text buttonTitle, Callback<> callback) override;
    void ShowPopUpWithTwoButtons(Text title, Text message, Text firstButtonTitle, Text secondButtonTitle,
                                 Callback<> firstButtonCallback, Callback<> secondButtonCallback,
                                 bool isVerticalLayout) override;
    void InitializeService(Ioc::IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
};

/// Stops the start-up when the A/B service says that the game is not enabled for this player.
class RemoteAvailabilityService : public Object, public IInitializableService {
public:
    // No type to bind to, so it is never registered. The check reads the A/B service once and does
    // not wait for it, so its data has to be ready before this order is reached.
    static InitQueueServiceAttribute InitQueueService() { return {3}; }

    void InitializeService(Ioc::IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
};

}  // namespace Modules::General
