/*
 * Works out the two derived settings: the screen density to lay the banner out for, and the list
 * of enabled modules.
 */
#include "advertising/simulated/advertising_editor_settings.h"

namespace Modules::Advertising {

int CustomBannerSettings::CurrentDeviceDPI() const {
    if (currentDeviceDPI != DeviceDPI::None && currentDeviceDPI != DeviceDPI::Custom)
        return static_cast<int>(currentDeviceDPI);
    // Reached for None and Custom: a custom value of 0 falls back to 463, the iPhone X density.
    return customDeviceDPI != 0 ? customDeviceDPI : static_cast<int>(DeviceDPI::IphoneX);
}

std::vector<AdModule> AdvertisingEditorSettings::SupportedModules() const {
    std::vector modules{customBannerSettings.ModuleType(), interstitialModuleSettings.ModuleType(),
                        rewardedVideoModuleSettings.ModuleType()};
    // Keeps a module only if its bit is set in the mask.
    std::erase_if(modules, [this](AdModule module) { return (supportedModules & static_cast<int>(module)) == 0; });
    return modules;
}

}  // namespace Modules::Advertising
