#pragma once

#include "framework/singletons/singleton_behaviour.h"

namespace Modules::Advertising {

/// Counts the scaled seconds since the screen was last touched.
class InactivityTimer : public General::SingletonBehaviour<InactivityTimer> {
public:
    static void ResetIfExists();

    float InactivityTime() const { return inactivityTime; }
    void ResetInactivityTimer() { inactivityTime = 0; }

    Event<> OnUpdateInactivityTimer;        ///< In every frame in which the time grew.
    Delegate<bool()> UpdateTimerCondition;  ///< While it says no, the time stands still. May be empty.

private:
    void OnFrame() override;

    float inactivityTime = 0;
};

}  // namespace Modules::Advertising
