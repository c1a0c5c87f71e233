#pragma once

#include "framework/native/shared_event.h"

namespace Modules::General {

/// Tells the game when the app goes to the background and when it returns.
class ZoApplicationStateRegister {
public:
    /// True comes at once, and no frame may follow it, so its handlers must finish their work. False comes at the
    /// scheduler's next update.
    static SharedEvent<bool>& OnApplicationEnteredBackground();

    static void ApplicationChangedState(bool visible) { OnApplicationEnteredBackground().Raise(!visible); }
};

}  // namespace Modules::General
