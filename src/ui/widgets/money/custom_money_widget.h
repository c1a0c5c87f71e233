#pragma once

#include "ui/widgets/money/money_widget.h"

namespace Kestro::Gui {

/// The game's coin counter: its coins leave one after another, and it counts up as they arrive.
class CustomMoneyWidget : public Modules::UiKit::MoneyWidget {
public:
    void SetValueWithBounce(int value) override;
    /// Raises neither of the flight events.
    void CreateVisualMoney(const Ref<Transform>& appearRoot, int count = 0) override;

private:
    void ReleaseCoins();

    AUTHORED_FIELDS(CustomMoneyWidget, Modules::UiKit::MoneyWidget);
};

}  // namespace Kestro::Gui
