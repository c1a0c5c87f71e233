/*
 * Enters the module's types in the registry handed in, grouped as the hub and its service APIs,
 * the utilities, and the sender with the two settings types. A new type of this module that has to
 * be known to the registry belongs in one of these lists.
 */
#include "analytics/register_types.h"

#include "analytics/hub/analytics.h"
#include "analytics/hub/app_metrica_api.h"
#include "analytics/hub/facebook_api.h"
#include "analytics/hub/firebase_api.h"
#include "analytics/providers/provider_settings.h"
#include "analytics/senders/analytics_sender.h"
#include "analytics/utilities/files.h"
#include "analytics/utilities/instantiator.h"
#include "analytics/utilities/resources_loader.h"

namespace Modules::Analytics {

void RegisterAnalyticsTypes(TypeRegistry& types) {
    types.Add<Ombrik::Analytics, Ombrik::AppMetricaAPI, Ombrik::FacebookAPI, Ombrik::FirebaseAPI>();
    types.Add<Ombrik::Files, Ombrik::Instantiator, Ombrik::ResourcesLoader>();
    types.Add<AnalyticsSender, ZoAppsFlyerSettings, ZoFirebaseSettings>();
}

}  // namespace Modules::Analytics
