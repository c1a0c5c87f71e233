#pragma once

#include "engine/engine.h"

namespace Kestro::HelperClasses {

/// For making store pictures: holding S and C saves one screenshot into the profile folder, numbered across launches.
class Screenshot : public Behaviour {
public:
    static constexpr const char* ScreenshotCounter = "screenshot_counter";

    int ImageCounter() const;
    void SetImageCounter(int value);

private:
    void OnFrame() override;

    bool isTaking = false;

    AUTHORED_FIELDS(Screenshot, Behaviour);
};

}  // namespace Kestro::HelperClasses
