#pragma once

#include "engine/engine.h"

namespace Platform {

/// The "bidding" service: answers each request for a header bid once.
class BiddingSdk : public Object {
public:
    enum class AdNetwork { Other, Mediation };

    struct Bid {
        bool isWon = false;
        std::string text;  ///< The response, or else the error.
    };

    /// A request. Releasing it drops an answer that is still to come.
    using Request = std::shared_ptr<Object>;
    using Answer = Callback<const Bid&>;

    static BiddingSdk& Get() { return Slot<BiddingSdk>(); }

    void Initialize(const std::string& appId);
    void SetTestMode(bool isOn);
    void SetLogging(bool isOn);
    void SetAdNetwork(AdNetwork network);

    [[nodiscard]] Request RequestInterstitial(const std::string& slotId, Answer answer);
    [[nodiscard]] Request RequestVideo(int width, int height, const std::string& slotId, Answer answer);
    [[nodiscard]] Request RequestBanner(int width, int height, const std::string& slotId, Answer answer);

    // For tests.
    bool hasBids = true;
    float answerSeconds = 0.1f;

private:
    Request Ask(std::string call, DataValue::Map details, Answer answer);
};
ENUM_NAMES(BiddingSdk::AdNetwork, Other, Mediation);

}  // namespace Platform
