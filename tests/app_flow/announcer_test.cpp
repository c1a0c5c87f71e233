/*
 * Opens the announcer popup over a real UiManager, puts a second popup above it and lets time
 * pass. The announcer has to leave the popup manager's active list by itself while the other popup
 * stays.
 */
#include "app/register_types.h"
#include "app_flow/menu/ui_announcer_popup.h"
#include "framework/services.h"
#include "support/engine_test.h"
#include "ui/core/ui_manager.h"

namespace Kestro::Gui {
namespace {

namespace General = Modules::General;
using Modules::UiKit::UiPopupType;

class AnnouncerTest : public EngineTest {
protected:
    AnnouncerTest() {
        App::RegisterAllTypes(Types());
        ui =
            Instantiate(Assets().LoadTemplate("Templates/System/UiManager"))->GetComponent<Modules::UiKit::UiManager>();
        // ShowPopup is static and is given no manager, so the manager is registered as a service
        // before a test calls it.
        General::Services::CreateServiceSingleton<Modules::UiKit::IUiManager>(
            General::Ioc::ServiceRef<Modules::UiKit::IUiManager>(ui));
    }

    // Lists the active popups by their type names, so a test can compare the whole set and notice
    // an extra one too.
    std::vector<std::string> OpenPopups() const {
        std::vector<std::string> keys;
        for (const auto& popup : ui->PopupManager()->ActiveItems()) keys.push_back(popup->ItemType().name);
        return keys;
    }

    Ref<Modules::UiKit::UiManager> ui;
};

// The announcer closes by its own key: a popup that opened above it meanwhile stays.
TEST_F(AnnouncerTest, TheAnnouncerClosesItselfAndNoOtherPopup) {
    const Ref<UiAnnouncerPopup> announcer = UiAnnouncerPopup::ShowPopup();
    ASSERT_TRUE(announcer);
    announcer->SetLabel(nullptr);
    EXPECT_FALSE(UiAnnouncerPopup::ShowPopup()) << "while it is open";
    ui->PopupManager()->Show<Modules::UiKit::UiPopup>(UiPopupType::NoInternet, "test");

    // No tap is simulated in these three seconds, so the announcer's closing is its own doing.
    RunFor(3);

    EXPECT_EQ(OpenPopups(), std::vector<std::string>({UiPopupType::NoInternet}));
}

}  // namespace
}  // namespace Kestro::Gui
