/*
 * Hands each ad request on unchanged to the advertising manager.
 */
#include "ui/widgets/ads/ui_ads_controller.h"

#include "framework/services.h"

namespace Modules::UiKit {

void UiAdsController::TryShow(General::AdModule module, const char* placement, const ResultCallback& callback) {
    // Looked up at the first request unless the constructor received one.
    if (!advertisingManager) advertisingManager = General::Services::GetService<General::IAdvertisingManager>();
    advertisingManager->TryShowAdByModule(module, placement, callback);
}

}  // namespace Modules::UiKit
