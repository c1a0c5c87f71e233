#pragma once

#include "engine/engine.h"
#include "engine/ui/controls/button.h"

namespace Modules::UiKit {

/// Handlers that are connected to buttons one by one, and disconnected together.
class ClickListeners {
public:
    /// Does nothing for an unset button.
    void Add(const Ref<Button>& button, Callback<> handler) {
        if (button) listeners.emplace_back(button, button->Clicked.Add(std::move(handler)));
    }

    void Clear() {
        for (const auto& [button, handler] : std::exchange(listeners, {})) {
            if (button) button->Clicked.Remove(handler);
        }
    }

private:
    std::vector<std::pair<Ref<Button>, Callback<>>> listeners;
};

}  // namespace Modules::UiKit
