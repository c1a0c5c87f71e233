/*
 * Watches for the S and C keys every frame and captures the screen once per press of the pair. The
 * file name carries the screen size and a counter kept in the preferences service, so later
 * launches carry on the numbering.
 */
#include "level_world/helpers/screenshot.h"

#include "engine/render/drawing.h"
#include "engine/ui/input/input.h"
#include "game_services/services_hub.h"
#include "platform/profile.h"

namespace Kestro::HelperClasses {

int Screenshot::ImageCounter() const {
    return Services::ServicesHub::Instance()->PrefsService()->GetInt(ScreenshotCounter, 0);
}

void Screenshot::SetImageCounter(int value) {
    Services::ServicesHub::Instance()->PrefsService()->SetInt(ScreenshotCounter, value);
}

void Screenshot::OnFrame() {
    if (!Input::IsKeyHeld(KeyCode::S) || !Input::IsKeyHeld(KeyCode::C)) {
        // Letting go of either key arms the next capture.
        isTaking = false;
        return;
    }
    if (isTaking) return;
    const int counter = ImageCounter();
    const std::string name = fmt::format("Screenshot_{0}x{1}_{2}.png", Screen::Width(), Screen::Height(), counter);
    Slot<Drawing>().CaptureScreenshot(Platform::Profile::Get().Folder() / name);
    SetImageCounter(counter + 1);
    isTaking = true;
}

}  // namespace Kestro::HelperClasses
