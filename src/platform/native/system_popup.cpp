/*
 * Builds the dialog from a template, fills in its texts and shows a button for each choice that
 * has a label. Every way of closing it goes through CloseOnClick, which ties the handler to the
 * popup.
 */
#include "platform/native/system_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "platform/native/plugins.h"

namespace Platform {
namespace {

// In the order of SystemPopup::buttons, as Show pairs the two by index.
constexpr std::array buttonPaths{"Panel/Buttons/Positive", "Panel/Buttons/Negative", "Panel/Buttons/Neutral"};

void CloseOnClick(const Ref<SceneObject>& popup, const Ref<Transform>& button, std::shared_ptr<NativeProxy> callback) {
    button->GetComponent<Button>()->Clicked.Add(popup, [popup, callback] {
        // Destroy comes first, so the popup goes away even if the callback throws.
        Destroy(popup);
        CallPluginCallback(callback);
    });
}

}  // namespace

void SystemPopup::Show() const {
    const Ref<SceneObject> popup = Instantiate(Assets().LoadTemplate("Templates/System/SystemPopup"));
    const Ref<Transform> root = popup->GetTransform();
    root->Find("Panel/Title")->GetComponent<Text>()->SetText(title);
    root->Find("Panel/Message")->GetComponent<Text>()->SetText(message);
    // A press beside the panel closes the dialog without telling the game, as the null callback is
    // skipped.
    if (isCancelable) CloseOnClick(popup, root->Find("Dim"), nullptr);

    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i].label) continue;
        const Ref<Transform> button = root->Find(buttonPaths[i]);
        // Only the positive button, at index 0, can take the bold label.
        const Ref<Transform> label = button->Find(i == 0 && isBoldAcceptButton ? "BoldLabel" : "Label");
        label->GetComponent<Text>()->SetText(*buttons[i].label);
        button->GetObject()->SetActive(true);
        // The parent has to be active too, or the button would stay hidden.
        button->Parent()->GetObject()->SetActive(true);
        CloseOnClick(popup, button, buttons[i].callback);
    }
}

}  // namespace Platform
