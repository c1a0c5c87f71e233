/*
 * Shows the unlock popup through the UI manager and checks when it reacts to its button, what it
 * displays and how it closes. Two records are compared: `hides` counts the popup's own callback,
 * and `results` collects the result of each popup that starts to hide. Frames are stepped between
 * the taps, because the show and the fade take time.
 */
#include "app/register_types.h"
#include "engine/ui/controls/button.h"
#include "framework/events/event_dispatcher.h"
#include "framework/services.h"
#include "rewards/unlock/ui_popup_unlock.h"
#include "support/engine_test.h"
#include "ui/core/ui_manager.h"

namespace Kestro::Gui {
namespace {

class UnlockPopupTest : public EngineTest {
protected:
    UnlockPopupTest() {
        App::RegisterAllTypes(Types());
        ui =
            Instantiate(Assets().LoadTemplate("Templates/System/UiManager"))->GetComponent<Modules::UiKit::UiManager>();
        using Modules::General::Services;
        Services::CreateServiceSingleton<Modules::UiKit::IUiManager>(
            Modules::General::Ioc::ServiceRef<Modules::UiKit::IUiManager>(ui));
        // Listens to popups in general, so hiding some other popup adds its result to the list
        // too.
        hideToken = Modules::Arbel::Ioc::EventDispatcher::Subscribe<
            Modules::UiKit::UiBaseItemHideStarted<Modules::UiKit::PopupDefinition>>(
            {this, [this](const auto& event) { results.push_back(event.Result); }});
    }

    // Sets either a model or a sprite as the prize, never both, and returns the popup right after
    // the show has begun, before a frame has run.
    Ref<UiPopupUnlock> Show(int amount, bool withPreview) {
        auto settings = std::make_shared<PopupUnlockSettings>();
        settings->RewardAmount = amount;
        if (withPreview) {
            settings->RewardObject = Assets().LoadTemplate("Templates/Gui/Rewards/Pets/Gui_Pet_Parrot");
        } else {
            settings->RewardSprite = Assets().Load<Sprite>("Sprites/Icons/Coin");
        }
        settings->OnScreenHide = {this, [this] { ++hides; }};
        ui->Show(UiPopupUnlock::Key, "unlock_by_roulette", settings);
        return ui->PopupManager()->GetTransform()->Find("Unlock")->GetComponent<UiPopupUnlock>();
    }

    static Ref<Button> Continue(const Ref<UiPopupUnlock>& popup) {
        return popup->GetTransform()->Find("Content/ContinueButton")->GetComponent<Button>();
    }

    Ref<Modules::UiKit::UiManager> ui;
    Modules::Arbel::Ioc::SubscriptionToken hideToken;
    int hides = 0;
    std::vector<std::string> results;
};

TEST_F(UnlockPopupTest, ContinueClosesOnceAfterTheShowBehindAFade) {
    const Ref<UiPopupUnlock> popup = Show(50, false);
    Continue(popup)->Clicked.Raise();  // Too early: the show is still running.
    RunFor(1);
    EXPECT_TRUE(popup->GetObject()->ActiveInHierarchy());
    EXPECT_TRUE(popup->GetTransform()->Find("Content/Amount")->GetObject()->ActiveSelf());

    Continue(popup)->Clicked.Raise();
    // The second tap comes in the same frame and must not claim the prize again; one hide and a
    // single "get" are expected.
    Continue(popup)->Clicked.Raise();
    EXPECT_EQ(hides, 0) << "the prize is claimed only once the fade covers the screen";
    RunFor(2);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(results, std::vector<std::string>{"get"});
    EXPECT_FALSE(popup->GetObject()->ActiveInHierarchy());
}

TEST_F(UnlockPopupTest, APreviewReplacesThePictureAndHidesUnderAnotherPopup) {
    const Ref<UiPopupUnlock> popup = Show(1, true);
    RunFor(1);
    const Ref<Transform> model = popup->GetTransform()->Find("Content/Stage/Model");
    ASSERT_EQ(model->Children().size(), 1u);
    // The label is left out for a single item, whereas the amount of 50 in the test above shows
    // it.
    EXPECT_FALSE(popup->GetTransform()->Find("Content/Amount")->GetObject()->ActiveSelf()) << "an amount of 1";
    EXPECT_FALSE(popup->GetTransform()->Find("Content/Stage/Picture")->GetObject()->ActiveSelf());

    ui->Show("Message", "test");
    // Checked without running a frame, so the model has to disappear as soon as the other popup is
    // shown.
    EXPECT_FALSE(model->Children().front()->GetObject()->ActiveSelf());
    ui->Hide("Message", "close");
    // The model returns only after the covering popup has gone, which takes some frames.
    RunFor(1);
    EXPECT_TRUE(model->Children().front()->GetObject()->ActiveSelf());
}

}  // namespace
}  // namespace Kestro::Gui
