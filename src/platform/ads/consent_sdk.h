#pragma once

#include "engine/engine.h"

namespace Platform {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
ENUM_NAMES(ConsentStatus, Unknown, NotRequired, Required, Obtained);

struct ConsentError {
    int code = 0;
    std::string message;
};

/// The "consent" service. It asks for consent where the phone's country has the European rules, and keeps its status
/// in the preference store.
class ConsentSdk : public Object {
public:
    using Outcome = std::optional<ConsentError>;

    static ConsentSdk& Get() { return Slot<ConsentSdk>(); }

    ConsentStatus Status() const;
    void SetStatus(ConsentStatus status);

    void UseMainThreadCallbacks();
    // Each ends on a later frame.
    TaskOf<Outcome> Update(bool isUnderAgeOfConsent);
    TaskOf<Outcome> LoadAndShowConsentFormIfRequired();
    TaskOf<Outcome> ShowPrivacyOptionsForm();

    // For tests.
    std::optional<bool> isConsentRequired;  ///< In place of what the country says.
    Outcome updateError;
    Outcome formError;

private:
    TaskOf<Outcome> ShowForm(std::string templatePath);
};

/// A HEAD request as the phone would answer it now: true for a success status. It opens no connection.
TaskOf<bool> SendHeadRequest(std::string address, float timeoutSeconds);

}  // namespace Platform
