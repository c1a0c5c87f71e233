/*
 * Runs the star prompt from the request to its result. Show checks the stored mark and passes on
 * to ShowDefinitely, which opens the popup and keeps the reason in state shared by the class. Taps
 * on stars change the count in the instance, until Rate or Close reports it with that reason,
 * hides the popup and raises OnExit.
 */
#include "ui/screens/rate_us_popup.h"

#include "framework/contracts/advertising.h"
#include "platform/phone.h"
#include "ui/core/ui_manager.h"
#include "ui/screens/rate_us_service.h"

namespace Modules::UiKit {

namespace {

void AllowInactivityAds(bool isAllowed) {
    // Without an advertising manager there is nothing to switch, and the popup works all the same.
    if (const auto ads = General::Services::AdvertisingManager()) ads->SetCanShowInactivityInterstitial(isAllowed);
}

}  // namespace

bool RateUsPopup::Show(const std::string& showReason) {
    return !RateUsSettings::Instance()->WasGameRateShown() && ShowDefinitely(showReason, true);
}

bool RateUsPopup::ShowDefinitely(const std::string& showReason, bool native) {
    // Anywhere but on the phone this would be the system's own review prompt, which the game does not have.
    if (native && Platform::Phone::Get().IsDesktopPlayer()) return false;
    const Ref<UiManager> ui = UiManager::Instance();
    if (!ui || !ui->PopupManager()->Show(UiPopupType::RateUs, showReason)) return false;
    // Marked only once the popup has opened, so a failed attempt leaves Show free to try again.
    RateUsSettings::Instance()->SetWasGameRateShown(true);
    Slot<Shared>().reason = showReason;
    return true;
}

void RateUsPopup::OnActivated() {
    UiPopup::OnActivated();
    AllowInactivityAds(false);
    // The index is captured by value, so each handler keeps its own: button 0 gives 1 star and
    // button 4 gives 5.
    for (int i = 0; i < std::ssize(starButtons); ++i)
        clicks.Add(starButtons[i].button, {this, [this, i] { StarButton_OnClick(i + 1); }});
    clicks.Add(closePopupButton, {this, &RateUsPopup::Close});
    clicks.Add(nextStateButton, {this, &RateUsPopup::Close});
    clicks.Add(rateStateButton.activeButton, {this, &RateUsPopup::Rate});
}

void RateUsPopup::OnDeactivated() {
    clicks.Clear();
    // Undoes the block set in OnActivated, which would otherwise outlast the popup.
    AllowInactivityAds(true);
    UiPopup::OnDeactivated();
}

void RateUsPopup::OnShow() {
    UiPopup::OnShow();
    SetCountStars(0);
}

// With a count of 3, stars 0 to 2 are filled and the active rate button shows. With 0 no star is
// filled and the inactive button takes its place.
void RateUsPopup::SetCountStars(int count) {
    currentRateStars = count;
    rateStateButton.activeButton->GetObject()->SetActive(count > 0);
    rateStateButton.inactiveButtonRoot->SetActive(count == 0);
    for (int i = 0; i < std::ssize(starButtons); ++i) starButtons[i].fillStar->GetObject()->SetActive(i < count);
}

void RateUsPopup::StarButton_OnClick(int stars) {
    // The count is 0 only until the first tap of a showing, so later taps leave the animators
    // alone.
    if (currentRateStars == 0) {
        for (const StarButton& star : starButtons) star.bounceAnimator->SetEnabled(false);
    }
    SetCountStars(stars);
}

void RateUsPopup::Rate() {
    const Ref<RateUsService> service = RateUsService::Instance();
    // With 5 stars RateApp opens the store page and then calls SetRated; with fewer, only SetRated
    // is called.
    currentRateStars >= StartCountToSendRating ? service->RateApp() : service->SetRated();
    OnRateUs().Raise(Slot<Shared>().reason, currentRateStars);
    ClosePopup("rate");
}

void RateUsPopup::Close() {
    // Reports 0 even if stars had been picked, as closing counts as declining.
    OnRateUs().Raise(Slot<Shared>().reason, 0);
    ClosePopup("close");
}

void RateUsPopup::ClosePopup(const std::string& result) {
    HideWithResult(result);
    // RateUsState waits for this event to close, so an override of this method has to raise it
    // too.
    OnExit().Raise();
}

}  // namespace Modules::UiKit
