/*
 * Hands the request to RateUsPopup and returns whatever its Show call reports.
 */
#include "game_services/meta/rate_us_service.h"

#include "ui/screens/rate_us_popup.h"

namespace Kestro::Services {

bool RateUsServiceImpl::TryShowRateUs() {
    return Modules::UiKit::RateUsPopup::Show("not_rated");
}

}  // namespace Kestro::Services
