/*
 * Imitates a header-bidding service: the setup calls only write to the journal, and the three
 * request methods pass through Ask, which answers after a delay.
 */
#include "platform/ads/bidding_sdk.h"

#include "platform/answer_later.h"
#include "platform/journal.h"
#include "platform/phone.h"

namespace Platform {

// The app id is neither used nor recorded.
void BiddingSdk::Initialize(const std::string&) {
    Journal::Get().Record("bidding", "initialize");
}

void BiddingSdk::SetTestMode(bool isOn) {
    Journal::Get().Record("bidding", "set_test_mode", {{"value", isOn}});
}

void BiddingSdk::SetLogging(bool isOn) {
    Journal::Get().Record("bidding", "set_logging", {{"value", isOn}});
}

void BiddingSdk::SetAdNetwork(AdNetwork network) {
    Journal::Get().Record("bidding", "set_ad_network", {{"value", EnumName(network)}});
}

BiddingSdk::Request BiddingSdk::RequestInterstitial(const std::string& slotId, Answer answer) {
    return Ask("bid_interstitial", {{"slot", slotId}}, std::move(answer));
}

BiddingSdk::Request BiddingSdk::RequestVideo(int width, int height, const std::string& slotId, Answer answer) {
    return Ask("bid_video", {{"slot", slotId}, {"width", width}, {"height", height}}, std::move(answer));
}

BiddingSdk::Request BiddingSdk::RequestBanner(int width, int height, const std::string& slotId, Answer answer) {
    return Ask("bid_banner", {{"slot", slotId}, {"width", width}, {"height", height}}, std::move(answer));
}

BiddingSdk::Request BiddingSdk::Ask(std::string call, DataValue::Map details, Answer answer) {
    Journal::Get().Record("bidding", std::move(call), std::move(details));
    // The result is settled when the request is made, not when it is answered. A phone that goes
    // offline during the default 0.1 s wait still gets "test bid".
    const bool isWon = hasBids && Phone::Get().IsOnline();
    // An empty object whose lifetime is its whole purpose: the delayed answer is bound to it, so
    // the caller has to hold it until the answer arrives.
    const Request request = std::make_shared<Object>();
    AnswerLater({request, [isWon, answer] { answer({isWon, isWon ? "test bid" : "no bid"}); }}, answerSeconds);
    return request;
}

}  // namespace Platform
