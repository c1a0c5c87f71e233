#pragma once

#include "framework/contracts/advertising.h"

namespace Modules::Advertising {

namespace Ioc = Arbel::Ioc;

using General::AdActionResultType;
using General::AdAvailabilityParameter;
using General::AdData;
using General::AdModule;
using General::AdPlacementModel;
using General::AdPlacementType;
using General::IAdvertisingService;
using General::InitializationStatus;
using General::RewardedVideoPlacementSettings;
using General::RewardedVideoShowingAdsState;

using AdResultCallback = Callback<AdActionResultType>;

}  // namespace Modules::Advertising
