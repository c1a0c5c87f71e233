#pragma once

#include "engine/scene/component.h"
#include "engine/ui/localization/localized_string.h"

namespace Engine {

class Text;

/// Keeps a text showing a localised string, through changes of language and of its variables.
class LocalizeStringEvent : public Component {
public:
    /// Never null. After changing its variables, call `RefreshString`.
    const std::shared_ptr<LocalizedString>& StringReference();
    /// Takes a copy, which is a new identity.
    void SetStringReference(LocalizedString value);
    void RefreshString();

    int ExecutionOrder() const override { return engineOrder; }

    Event<const std::string&> OnUpdateString;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Watch(std::vector<std::shared_ptr<LocalizedVariable>> variables);

    LocalizedString key;
    Ref<Text> target;  ///< The text on its own object, unless set.

    std::shared_ptr<LocalizedString> reference;
    std::vector<std::shared_ptr<LocalizedVariable>> watched;

    AUTHORED_FIELDS(LocalizeStringEvent, Component, key, target);
};

}  // namespace Engine
