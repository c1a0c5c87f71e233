#pragma once

#include "builder/screen/builder_screen.h"
#include "engine/ui/localization/localize_string_event.h"

namespace Kestro::Gui {
class TutorialAnnouncer;
}

namespace Modules::UiKit::Builder {

/// The game's builder screen: it spends the free unlocks, continues by itself, deals out the decor cells, and teaches
/// choosing and previewing with a hand.
class CustomBuilderScreen : public BuilderScreen {
    void OnActivated() override;
    void OnDeactivated() override;
    void ShowContinueButton() override;
    void CloseButton_OnClick();

    static void SendBuildEvent(const ItemUnlockInfo& info);
    void Builder_ItemUnlocked(const ItemUnlockInfo& info);
    void Builder_DecorUnlocked(const ItemUnlockInfo& info) { SendBuildEvent(info); }

    void DecorEventsOnDecorScrollRequest();
    void BuilderService_CloseButtonRequested();
    void ShowWithFadeDecor();
    void DealDecorCells();
    void ShowNoThanksFade() { FadeInLater(noThanksButton, timerForNoThanks); }
    void FadeInLater(const Ref<Component>& faded, float delay);
    void SetDecorLayoutEnabled(bool isEnabled);

    void OnItemUnlockPanelRequested(const std::string& itemId);
    void PlayDecorTutorialOnce();
    void PlayTutorial(const Ref<Transform>& target);
    void ShowAnnouncer(const Ref<Transform>& target);
    void DisposeTutorial();
    void InputOnOnPointerDown() { DisposeTutorial(); }
    void EventsOnItemVariantPreviewed(const ItemVariantPreviewInfo&) { DisposeTutorial(); }
    void DecorPreviewOnClick();

    // Each of these three has a `CanvasGroup`.
    Ref<Button> noThanksButton;
    Ref<Transform> closeButtonRoot;
    Ref<Transform> decorRoot;
    Ref<LocalizeStringEvent> noThanksButtonLabel;
    // Seconds.
    float fromBuilderToDecorDelay = 0.3f;
    float fromMenuToDecorDelay = 0.3f;
    float timerForFade = 1;
    float timerForNoThanks = 0.5f;
    float timerForAppearDecorCell = 0.2f;
    float timerBetweenAppearDecorCell = 0.1f;
    Ref<SceneObject> tapHandTemplate;
    LocalizedString continueKey;
    LocalizedString noThanksKey;
    float duration = 0.5f;  ///< Of half a bounce of the hand.
    float bounceSize = 1.2f;

    bool isFromBuilderState = false;  ///< The decorations have been reached from a reveal.
    Ref<SceneObject> tapHand;
    Tween announcerCall;
    Ref<Kestro::Gui::TutorialAnnouncer> announcer;
    ClickListeners decorCellPreviewButtons;

    AUTHORED_FIELDS(CustomBuilderScreen, BuilderScreen, noThanksButton, closeButtonRoot, noThanksButtonLabel,
                    fromBuilderToDecorDelay, fromMenuToDecorDelay, decorRoot, timerForFade, timerForNoThanks,
                    timerForAppearDecorCell, timerBetweenAppearDecorCell, tapHandTemplate, continueKey, noThanksKey,
                    duration, bounceSize);
};

}  // namespace Modules::UiKit::Builder
