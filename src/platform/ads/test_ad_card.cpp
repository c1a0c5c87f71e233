/*
 * Runs a test ad's countdown: each frame adds to the elapsed time and redraws the card, and
 * closing tells the listeners whether the countdown had run out.
 */
#include "platform/ads/test_ad_card.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace Platform {

Ref<TestAdCard> TestAdCard::Open(bool isRewarded) {
    const Ref<TestAdCard> card = Instantiate(Assets().LoadTemplate<TestAdCard>("Templates/System/TestAd"));
    card->isRewarded = isRewarded;
    // Draws with `isRewarded` already set, since the reward marks depend on it.
    card->ShowTimeLeft();
    return card;
}

void TestAdCard::OnCreated() {
    adButton->Clicked.Add(this, [this] { Clicked.Raise(); });
    skipButton->Clicked.Add(this, &TestAdCard::Close);
    closeButton->Clicked.Add(this, &TestAdCard::Close);
}

void TestAdCard::OnFrame() {
    // Unscaled time keeps the countdown going while the game's time is stopped.
    elapsed += Time::UnscaledDelta();
    ShowTimeLeft();
}

void TestAdCard::ShowTimeLeft() {
    const bool isOver = elapsed >= duration;
    // Rounded up, so 2.5 seconds left reads "3" and "1" stays until the end.
    countdown->SetText(isOver ? "" : std::to_string(Mathf::CeilToInt(duration - elapsed)));
    progress->SetFillAmount(elapsed / duration);
    skipButton->GetObject()->SetActive(!isOver);
    closeButton->GetObject()->SetActive(isOver);
    rewardPending->SetActive(isRewarded && !isOver);
    rewardEarned->SetActive(isRewarded && isOver);
}

void TestAdCard::Close() {
    GetObject()->SetActive(false);
    Destroy(GetObject());
    Closed.Raise(elapsed >= duration);
}

}  // namespace Platform
