/*
 * Keeps a value in a variable object and registers that object by name with the string its
 * localizer shows. SetValue updates the variable, registers it and refreshes the text; activation
 * registers and refreshes too. When the localizer turns to another string, its update event leads
 * to the variable being registered there as well.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/localization/localize_string_event.h"

namespace Kestro::Services {

/// Feeds one named value into a localised text.
template <class T>
class LocalizationParameter : public Component {
public:
    const std::string& ParameterName() const { return parameterName; }
    const T& Value() const { return value; }
    void SetValue(const T& newValue) {
        value = newValue;
        SetVariable(value);
        SetParameter();
    }

protected:
    virtual std::shared_ptr<LocalizedVariable> GetVariable() {
        // Made on first use from the current value, so an authored value shows without a call to
        // SetValue. The same object is kept from then on, so strings that already hold it see
        // later values.
        if (!variable) variable = std::make_shared<VariableOf<T>>(value);
        return variable;
    }
    virtual void SetVariable(const T& newValue) {
        GetVariable();
        variable->SetValue(newValue);
    }

private:
    void OnActivated() override {
        Localizer()->OnUpdateString.Add(this, &LocalizationParameter::OnUpdateString);
        SetParameter();
    }
    void OnDeactivated() override {
        // The field is tested directly, not through Localizer(), so that no component lookup
        // happens while deactivating.
        if (localizeStringEvent) localizeStringEvent->OnUpdateString.RemoveAll(this);
    }

    void OnUpdateString(const std::string&) {
        // SetParameter refreshes the string, which can raise this event again. Returning when the
        // reference is unchanged ends that circle, which is why the cache is updated before
        // SetParameter is called.
        if (Localizer()->StringReference() == _cachedString) return;
        _cachedString = Localizer()->StringReference();
        SetParameter();
    }

    void SetParameter() {
        // A missing or empty reference is fetched again on each call, so a string assigned later
        // is still picked up.
        if (!_cachedString || _cachedString->IsEmpty()) _cachedString = Localizer()->StringReference();
        if (!_cachedString->IsEmpty()) _cachedString->variables.Set(parameterName, GetVariable());
        Localizer()->RefreshString();
    }

    const Ref<LocalizeStringEvent>& Localizer() {
        if (!localizeStringEvent) localizeStringEvent = GetComponent<LocalizeStringEvent>();
        return localizeStringEvent;
    }

    Ref<LocalizeStringEvent> localizeStringEvent;  ///< Its own object's, unless set.
    std::string parameterName;
    T value{};

    std::shared_ptr<LocalizedString> _cachedString;
    std::shared_ptr<VariableOf<T>> variable;

    AUTHORED_FIELDS(LocalizationParameter, Component, localizeStringEvent, parameterName, value);
};

class IntLocalizationParameter : public LocalizationParameter<int> {
    AUTHORED_FIELDS(IntLocalizationParameter, LocalizationParameter<int>);
};

class StringLocalizationParameter : public LocalizationParameter<std::string> {
    AUTHORED_FIELDS(StringLocalizationParameter, LocalizationParameter<std::string>);
};

}  // namespace Kestro::Services
