/*
 * Checks that opening and closing the settings popup each ask for an interstitial, and that other
 * popups or inactive presenters ask for none. The popup signals are raised directly, without a
 * real popup, and a recording ad service notes the placements.
 */
#include "app/register_types.h"
#include "framework/services.h"
#include "support/engine_test.h"
#include "support/scripted_ads.h"
#include "ui/screens/popup_base.h"

namespace Modules::Advertising {
namespace {

using Kestro::Gui::PopupBase;
using Kestro::Gui::PopupType;

/// Notes the placement of every request.
struct PlacementsAds : ScriptedAds {
    void TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback) override {
        placements.push_back(placement);
        // The base still handles the request, which keeps its own list of requested modules filled
        // for the last check.
        ScriptedAds::TryShowAdByModule(module, placement, std::move(callback));
    }
    std::vector<std::string> placements;
};

class SettingsPresentersTest : public EngineTest {
protected:
    SettingsPresentersTest() {
        App::RegisterAllTypes(Types());
        General::Services::CreateServiceSingleton<General::IAdvertisingManager>(
            General::Ioc::ServiceRef<General::IAdvertisingManager>(ads));
    }

    // Member initializers run before the constructor body, so the service exists when it is
    // registered there.
    std::shared_ptr<PlacementsAds> ads = std::make_shared<PlacementsAds>();
};

TEST_F(SettingsPresentersTest, OnlyTheSettingsPopupIsMetWithAnInterstitialWhileThePresentersAreActive) {
    const Ref<SceneObject> presenters =
        Spawn(R"({"InterstitialOnOpenSettingsPresenter": {}, "InterstitialOnCloseSettingsPresenter": {}})");
    // Eight signals are raised in all: two states, two popup types, open and close. Two of them
    // may lead to a request.
    for (const bool isActive : {true, false}) {
        presenters->SetActive(isActive);
        for (const PopupType type : {PopupType::Settings, PopupType::DailyReward}) {
            PopupBase::OnShowPopup().Raise(type);
            PopupBase::OnClosePopup().Raise(type);
        }
    }
    EXPECT_EQ(ads->placements, std::vector<std::string>({"SettingsOpen", "SettingsClose"}));
    EXPECT_THAT(ads->requests, testing::Each(General::AdModule::Interstitial));
}

}  // namespace
}  // namespace Modules::Advertising
