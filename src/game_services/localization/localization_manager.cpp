/*
 * Looks keys up in the default tables, and offers the same lookup as free functions that go
 * through the service locator. GetLocalizedText takes that way too, so it asks the manager
 * registered there and shares the logged fallback to the key.
 */
#include "game_services/localization/localization_manager.h"

#include "engine/ui/localization/localization.h"
#include "framework/services.h"
#include "game_services/data/data_hub.h"

namespace Kestro::Services {

LocalizationManager::LocalizationManager() : _localizationData(DataHub::Instance()->Localization()) {}

std::string LocalizationManager::GetLocalizedText(const std::string& key) {
    return LocalizationExtensions::Translate(key);
}

bool LocalizationManager::TryLocalize(const std::string& key, std::string& localizedText) {
    std::optional<std::string> text;
    for (const std::string& table : _localizationData->DefaultLocalizationTables()) {
        // The first table that has the key wins; an empty key counts as a miss.
        if (!text && !key.empty()) text = Texts().Find(key, table);
    }
    localizedText = text.value_or("none");
    return text.has_value();
}

Ref<General::ILocalizationManager> LocalizationExtensions::Localization() {
    return General::Services::LocalizationManager();
}

std::string LocalizationExtensions::Translate(const std::string& key) {
    // With no manager registered, the result is the same as for a missing key.
    if (std::string text; Localization() && Localization()->TryLocalize(key, text)) return text;
    Log::Error("No localization found for key " + key);
    return key;
}

}  // namespace Kestro::Services
