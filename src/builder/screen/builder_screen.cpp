/*
 * Connects the builder's hub with the continue button, the close button and the unlock panel.
 * Activation subscribes and then puts the controls into their starting state, with both buttons
 * and the panel hidden; requests from the hub bring them up later. Clicks travel the other way,
 * back to the hub.
 */
#include "builder/screen/builder_screen.h"

#include "builder/screen/builder_decorations.h"
#include "builder/screen/builder_unlock_panel.h"
#include "builder/service/builder_service.h"
#include "engine/ui/canvas/canvas_group.h"

namespace Modules::UiKit::Builder {

namespace {

constexpr float continueFadeTime = 0.3f;

}  // namespace

void BuilderScreen::OnActivated() {
    events.Join();
    clicks.Add(continueButton, {this, &BuilderScreen::ContinueButton_OnClick});
    clicks.Add(closeButton, {this, [this] { events->ClickClose(); }});
    events->ContinueButtonRequested.Add(this, &BuilderScreen::BuilderEvents_OnContinueButtonRequested);
    events->CloseButtonRequested.Add(this, &BuilderScreen::BuilderEvents_OnCloseButtonRequested);
    events->ItemUnlockPanelRequested.Add(this, &BuilderScreen::BuilderEvents_OnItemUnlockPanelRequested);
    HideContinueButton();
    closeButton->GetObject()->SetActive(false);
    unlockPanel->Hide(false);
    // Free look is the one mode that starts with the decorations on show.
    GetComponent<BuilderDecorations>()->SetActive(BuilderService::Service()->Mode() == BuilderMode::FreeLook);
}

void BuilderScreen::OnDeactivated() {
    UiScreen::OnDeactivated();
    clicks.Clear();
    events.Leave(this);
    // The panel may still be open when the screen goes, and its event would then keep this
    // handler.
    unlockPanel->Finished.RemoveAll(this);
}

void BuilderScreen::ShowContinueButton() {
    continueButtonCanvasGroup->GetObject()->SetActive(true);
    continueButtonCanvasGroup->SetAlpha(0);
    Tween::Fade(this, continueButtonCanvasGroup, 1, continueFadeTime);
}

void BuilderScreen::HideContinueButton() {
    // A fade still under way would otherwise go on changing the alpha of a hidden button.
    Tween::KillByTarget(continueButtonCanvasGroup);
    continueButtonCanvasGroup->GetObject()->SetActive(false);
}

void BuilderScreen::ContinueButton_OnClick() {
    // Hiding comes first, so that a listener which asks for the button again during the click
    // leaves it visible.
    HideContinueButton();
    events->ClickContinue();
}

void BuilderScreen::BuilderEvents_OnContinueButtonRequested() {
    // The two buttons exclude each other: each request hides the other one before showing its own.
    closeButton->GetObject()->SetActive(false);
    ShowContinueButton();
}

void BuilderScreen::BuilderEvents_OnCloseButtonRequested() {
    HideContinueButton();
    closeButton->GetObject()->SetActive(true);
}

void BuilderScreen::BuilderEvents_OnItemUnlockPanelRequested(const std::string& itemId) {
    unlockPanel->Show();
    unlockPanel->SetItemId(itemId);
    unlockPanel->Finished.Add(this, &BuilderScreen::UnlockPanel_OnFinished);
}

void BuilderScreen::UnlockPanel_OnFinished(BuilderUnlockPanel& sender) {
    // The handler is added anew at each panel request, so it is dropped here to keep one finish
    // from being handled twice.
    sender.Finished.RemoveAll(this);
    sender.Hide(true);
}

}  // namespace Modules::UiKit::Builder
