/*
 * Resolves a localised string again when the language or one of its variables changes, and passes
 * the result to a text and to listeners. Activation subscribes and refreshes at once; deactivation
 * drops the subscriptions, which hold this object's address.
 */
#include "engine/ui/localization/localize_string_event.h"

#include "engine/ui/text/text.h"

namespace Engine {

const std::shared_ptr<LocalizedString>& LocalizeStringEvent::StringReference() {
    if (!reference) reference = std::make_shared<LocalizedString>(key);
    return reference;
}

void LocalizeStringEvent::SetStringReference(LocalizedString value) {
    key = std::move(value);
    reference = nullptr;
    RefreshString();
}

void LocalizeStringEvent::RefreshString() {
    // The variables are followed anew on each refresh, even for an empty reference, so ones added
    // since the last refresh are picked up and removed ones let go.
    Watch(StringReference()->variables.Values());
    if (reference->IsEmpty()) return;
    const std::string text = reference->Resolve();
    if (const Ref<Text> label = target ? target : GetComponent<Text>()) label->SetText(text);
    OnUpdateString.Raise(text);
}

void LocalizeStringEvent::OnActivated() {
    Texts().LocaleChanged.Add(this, &LocalizeStringEvent::RefreshString);
    RefreshString();
}

void LocalizeStringEvent::OnDeactivated() {
    Texts().LocaleChanged.Remove(this, &LocalizeStringEvent::RefreshString);
    Watch({});
}

void LocalizeStringEvent::Watch(std::vector<std::shared_ptr<LocalizedVariable>> variables) {
    for (const auto& variable : watched) variable->Changed.Remove(this, &LocalizeStringEvent::RefreshString);
    watched = std::move(variables);
    for (const auto& variable : watched) variable->Changed.Add(this, &LocalizeStringEvent::RefreshString);
}

}  // namespace Engine
