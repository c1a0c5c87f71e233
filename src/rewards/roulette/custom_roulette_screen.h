#pragma once

#include "rewards/roulette/roulette_screen.h"

namespace Kestro::Gui {

/// The game's wheel: fades around the prize and the close, haptic ticks while it turns, and the spin's report.
class CustomRouletteScreen : public RouletteScreen {
public:
    static constexpr float TickInterval = 0.115f;  ///< Seconds between haptic ticks during a spin.

    const std::string& Reason() const { return reason; }

protected:
    void OnActivated() override;
    void Spin(const std::string& spinReason) override;
    void SendReward(const std::string& id) override;
    void CreatePopupUnlock(const std::shared_ptr<IPopupUnlockSettings>& settings) override;
    void CloseButton_OnClicked() override;

private:
    std::string reason;  ///< "free" or "ads", of the last spin.

    AUTHORED_FIELDS(CustomRouletteScreen, RouletteScreen);
};

}  // namespace Kestro::Gui
