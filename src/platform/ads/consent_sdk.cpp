/*
 * Simulates a consent service whose status lives in the preference store. Update works out whether
 * consent is needed, LoadAndShowConsentFormIfRequired acts on that status, and ShowForm waits for
 * a button and marks consent as obtained. Update therefore has to finish before the form is asked
 * for.
 */
#include "platform/ads/consent_sdk.h"

#include "engine/ui/controls/button.h"
#include "platform/journal.h"
#include "platform/phone.h"
#include "platform/preference_store.h"

namespace Platform {
namespace {

constexpr const char* statusKey = "consent_sdk_status";
constexpr std::string_view regulatedCountries =
    "AT BE BG CH CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";

bool IsInRegulatedCountry() {
    const std::string& country = Phone::Get().GetLocale().country;
    // The length test matters because find does a substring search: an empty country or a lone "A"
    // would match. The spaces in the list keep neighbouring codes from forming a false pair, and
    // the match is case-sensitive.
    return country.size() == 2 && regulatedCountries.find(country) != std::string_view::npos;
}

}  // namespace

ConsentStatus ConsentSdk::Status() const {
    // Stored as a number, so the values of ConsentStatus must stay fixed. With nothing stored the
    // default 0 gives Unknown.
    return static_cast<ConsentStatus>(PreferenceStore::Get().GetInt(statusKey, 0));
}

void ConsentSdk::SetStatus(ConsentStatus status) {
    PreferenceStore::Get().SetInt(statusKey, static_cast<int>(status));
}

void ConsentSdk::UseMainThreadCallbacks() {
    Journal::Get().Record("consent", "use_main_thread");
}

TaskOf<ConsentSdk::Outcome> ConsentSdk::Update(bool isUnderAgeOfConsent) {
    Journal::Get().Record("consent", "update", {{"under_age", isUnderAgeOfConsent}});
    co_await NextFrame();
    if (updateError) co_return updateError;
    // An answer already given is kept. Otherwise the status is worked out anew, with
    // isConsentRequired overriding the country. An update error returns earlier and leaves the
    // status alone.
    if (Status() != ConsentStatus::Obtained) {
        const bool isRequired = isConsentRequired.value_or(IsInRegulatedCountry());
        SetStatus(isRequired ? ConsentStatus::Required : ConsentStatus::NotRequired);
    }
    co_return std::nullopt;
}

TaskOf<ConsentSdk::Outcome> ConsentSdk::LoadAndShowConsentFormIfRequired() {
    Journal::Get().Record("consent", "show_form_if_required");
    co_await NextFrame();
    if (Status() != ConsentStatus::Required) co_return std::nullopt;
    co_return co_await ShowForm("Templates/System/ConsentForm");
}

TaskOf<ConsentSdk::Outcome> ConsentSdk::ShowPrivacyOptionsForm() {
    Journal::Get().Record("consent", "show_privacy_options");
    co_await NextFrame();
    // Opens whatever the status is, so that an earlier choice can be revisited.
    co_return co_await ShowForm("Templates/System/PrivacyOptionsForm");
}

TaskOf<ConsentSdk::Outcome> ConsentSdk::ShowForm(std::string templatePath) {
    if (formError) co_return formError;
    const Ref<SceneObject> form = Instantiate(Assets().LoadTemplate(templatePath));
    const TaskSource<std::string> choice;
    for (const Ref<Button>& button : form->GetComponentsInChildren<Button>()) {
        // Whichever button is pressed completes the task with its name.
        button->Clicked.Add(this, [choice, name = button->Name()] { choice.SetResult(name); });
    }
    const std::string pressed = co_await choice.GetTask();
    Journal::Get().Record("consent", "answered", {{"accepted", pressed == "AcceptButton"}});
    Destroy(form);
    // Obtained means that the form was answered: declining sets it too, and the choice itself goes
    // only to the journal.
    SetStatus(ConsentStatus::Obtained);
    co_await NextFrame();
    co_return std::nullopt;
}

TaskOf<bool> SendHeadRequest(std::string, float) {
    co_await NextFrame();
    co_return Phone::Get().IsOnline();
}

}  // namespace Platform
