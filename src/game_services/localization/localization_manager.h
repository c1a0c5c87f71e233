#pragma once

#include "framework/contracts/device_services.h"
#include "game_services/forward.h"

namespace Kestro::Services {

/// The string tables in which a bare key is looked up, first to last.
class LocalizationData : public Asset {
public:
    const std::vector<std::string>& DefaultLocalizationTables() const { return defaultLocalizationTables; }

private:
    std::vector<std::string> defaultLocalizationTables;

    AUTHORED_FIELDS(LocalizationData, Asset, defaultLocalizationTables);
};

/// Finds texts by key in the selected language.
class LocalizationManager : public Object, public General::ILocalizationManager {
public:
    static General::InitQueueServiceAttribute InitQueueService() {
        return {0, General::Ioc::TypeOf<General::ILocalizationManager>()};
    }

    LocalizationManager();

    std::string GetLocalizedText(const std::string& key) override;
    /// A miss gives "none".
    bool TryLocalize(const std::string& key, std::string& localizedText) override;

private:
    std::shared_ptr<LocalizationData> _localizationData;
};

namespace LocalizationExtensions {

/// The locator's manager; nothing until it has started.
Ref<General::ILocalizationManager> Localization();
/// A miss is logged, and gives the key.
std::string Translate(const std::string& key);

}  // namespace LocalizationExtensions

}  // namespace Kestro::Services
