#pragma once

#include "advertising/controllers/module_implementors.h"
#include "advertising/simulated/advertising_editor_settings.h"

namespace Modules::Advertising {

/// A network that needs no SDK: each load succeeds after a fixed wait. It declares itself unsupported on a device.
class EditorAdvertisingServiceImplementor : public Object, public IAdvertisingService {
public:
    explicit EditorAdvertisingServiceImplementor(std::shared_ptr<AdvertisingEditorSettings> settings);

    std::string ServiceName() const override { return "editor"; }
    bool IsSupportedByCurrentPlatform() const override { return false; }
    bool IsAsyncInitializationEnabled() const override { return true; }
    std::vector<Ref<General::IEventAds>> SupportedAdsModules() override;

    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    void Initialize() override;

private:
    std::unique_ptr<EventAdsImplementor> CreateModule(AdModule module);

    std::shared_ptr<AdvertisingEditorSettings> advertisingEditorSettings;
    std::vector<std::unique_ptr<EventAdsImplementor>> modules;
};

}  // namespace Modules::Advertising
