#pragma once

#include "engine/render/sprite.h"
#include "framework/build/build_info.h"

namespace Modules::Advertising {

/// Who asks for consent, with which popup, and whether the consent SDK's own form follows it.
class UserConsentSettings : public Asset {
public:
    bool CmpEnabled() const { return isCmpEnabled; }
    bool IgnoreCmpDate() const { return ignoreCMPDate || General::BuildInfo::IsDebugBuild(); }
    /// The day from which the SDK's form is used.
    DateTime CMPDate() const { return {cmpYear, cmpMonth, cmpDay}; }
    bool IsUnderAgeOfConsent() const { return false; }
    const std::string& TermsLink() const { return termsLink; }
    const std::string& PrivacyLink() const { return privacyLink; }
    const std::string& CompanyName() const { return companyName; }
    const std::shared_ptr<Sprite>& CompanyLogo() const { return companyLogo; }
    const std::shared_ptr<Sprite>& SecondLogo() const { return secondLogo; }
    Ref<SceneObject> PopupTemplate() const { return popupTemplate; }

private:
    bool isCmpEnabled = false;
    bool ignoreCMPDate = false;
    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    std::shared_ptr<Sprite> companyLogo;
    std::shared_ptr<Sprite> secondLogo;
    Ref<SceneObject> popupTemplate;
    int cmpDay = 1;
    int cmpMonth = 1;
    int cmpYear = 1;

    AUTHORED_FIELDS(UserConsentSettings, Asset, isCmpEnabled, ignoreCMPDate, termsLink, privacyLink, companyName,
                    companyLogo, secondLogo, popupTemplate, cmpDay, cmpMonth, cmpYear);
};

struct ConsentText {
    std::string Code;
    std::string LocalizedText;

    AUTHORED_RECORD(ConsentText, Code, LocalizedText);
};

/// Texts for a tracking prompt, which this platform does not have.
class ConsentTextSettings : public Asset {
    std::vector<ConsentText> _localizations;

    AUTHORED_FIELDS(ConsentTextSettings, Asset, _localizations);
};

// These two have nothing to do on this platform.

class iOSBridge : public Behaviour {
    AUTHORED_FIELDS(iOSBridge, Behaviour);
};

class iOSBridgeListener : public Behaviour {
    AUTHORED_FIELDS(iOSBridgeListener, Behaviour);
};

}  // namespace Modules::Advertising
