/*
 * Fills the consent popup from one `Content`: logos, fonts, texts and click handlers. Hindi
 * replaces the main label by a prepared block that only needs the company's name, and may need its
 * other texts converted for a legacy font. Thai changes the font and the sizes, and text in visual
 * order turns wrapping off.
 */
#include "advertising/consent/gdpr_window_controller.h"

#include "advertising/consent/unicode_to_kruti.h"
#include "advertising/consent/user_consent_localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/build/build_info.h"
#include "platform/phone.h"

namespace Modules::Advertising {
namespace {

constexpr float thaiLabelSize = 80;
constexpr float thaiMainTextSize = 60;

}  // namespace

void HindiBlockController::SetCompanyName(const std::string& companyName) {
    // Exactly one of the two layouts is left active, and only its text view is set.
    const bool isLong = IsLongCompanyName(companyName);
    longCompanyNameBlock->SetActive(isLong);
    shortCompanyNameBlock->SetActive(!isLong);
    (isLong ? longCompanyNameTextView : shortCompanyNameTextView)->SetText(companyName);
}

void GDPRWindowController::Initialize(Callback<> onAccept, const Content& content) {
    logoImage->SetSprite(content.companyLogo);
    secondLogoImage->SetSprite(content.secondLogo);
    if (!content.secondLogo) secondLogoImage->GetObject()->SetActive(false);

    ChooseFonts(content);
    if (content.isHindi) {
        hindiBlockController->GetObject()->SetActive(true);
        hindiBlockController->SetCompanyName(content.companyName);
        mainLabel->GetObject()->SetActive(false);
    }
    // The text brings its own line breaks, and wrapping would add others in the wrong places.
    if (content.goesOverflow) mainLabel->SetWrap(false);
    SetTexts(content);

    // Handlers are added and none is removed, so a second call would leave the earlier ones in
    // place.
    AddOnClickListener(std::move(onAccept));
    // The link is copied into the handler, because `content` need not outlive this call.
    privacyButton->Clicked.Add(this, [link = content.linkPrivacy] { Platform::Phone::Get().OpenUrl(link); });
    termsButton->Clicked.Add(this, [link = content.linkTerms] { Platform::Phone::Get().OpenUrl(link); });
    if (General::BuildInfo::IsDebugBuild()) isoIosText->GetObject()->SetActive(false);
}

void GDPRWindowController::AddOnClickListener(Callback<> onConfirmed) {
    acceptButton->Clicked.Add(std::move(onConfirmed));
}

void GDPRWindowController::ChooseFonts(const Content& content) {
    // Hindi wins if both flags are set. Labels in other languages than Thai keep their authored
    // sizes.
    const bool isThai = content.isThai && !content.isHindi;
    const std::shared_ptr<Font>& font = content.isHindi ? hindiFont : isThai ? thaiFont : defaultFont;
    for (const Ref<Text>& label : {headerLabel, mainLabel, termsLabel, privacyLabel, acceptLabel}) {
        label->SetFont(font);
        label->SetVisualOrder(content.goesOverflow);
        if (isThai) label->SetFontSize(label == mainLabel ? thaiMainTextSize : thaiLabelSize);
    }
}

void GDPRWindowController::SetTexts(const Content& content) {
    const auto encoded = [&](const std::string& text) {
        return content.isHindi && isHindiFontLegacy ? UnicodeToKruti::Convert(text) : text;
    };
    headerLabel->SetText(encoded(content.headerText));
    // Not converted: for Hindi this label is hidden, and the block stands in for it.
    mainLabel->SetText(content.mainText);
    termsLabel->SetText(encoded(content.termsButton));
    privacyLabel->SetText(encoded(content.privacyButton));
    acceptLabel->SetText(encoded(content.accept));
}

}  // namespace Modules::Advertising
