#pragma once

#include "framework/singletons/singleton_behaviour.h"

namespace Modules::General {

/// Lets a tester switch a debug overlay by quick taps in an area, or by the right mouse button, which stands in for
/// four fingers. It lives only in a debug build.
class CustomGUI : public SingletonBehaviour<CustomGUI> {
public:
    /// Raised before each frame is drawn, while the overlay is shown.
    static Event<>& OnDebugGUI() { return Slot<Overlay>().draw; }
    static bool IsDevicePlatform();

private:
    struct Overlay {
        Event<> draw;
        bool needShowDebugGui = false;
        bool needShowDebugSwitch = false;  ///< The gesture is being held, and has acted.
    };

    void OnCreated() override;
    void OnFrame() override;

    void RecordTap();
    void ForgetTaps();
    bool IsGestureHeld() const;
    void DrawOverlay() const;

    bool shouldStopTouches = false;
    int clicksCount = 5;
    float secondsForClicks = 2;
    Vector2 clicksRectMinRelativePosition{0};  ///< Fractions of the screen.
    Vector2 clicksRectMaxRelativePosition{0};
    std::vector<float> clickTimes;
    std::size_t clickTimesIndex = 0;

    AUTHORED_FIELDS(CustomGUI, SingletonBehaviour<CustomGUI>, shouldStopTouches, clicksCount, secondsForClicks,
                    clicksRectMinRelativePosition, clicksRectMaxRelativePosition);
};

}  // namespace Modules::General
