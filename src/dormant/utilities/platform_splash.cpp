/*
 * Stores the description of a splash picture and formats it as a label from its name, fixed size
 * and orientation.
 */
#include "dormant/utilities/platform_splash.h"

#include "dormant/utilities/blank.h"

namespace Modules::Arbel {

PlatformSplash::PlatformSplash(std::string serializedPropertyName, std::string description, int width, int height,
                               int targetDevice, PlatformSplashOrientation orientation)
    : SerializedPropertyName(std::move(serializedPropertyName)),
      Description(std::move(description)),
      Width(width),
      Height(height),
      TargetDevice(targetDevice),
      Orientation(orientation) {}

std::string PlatformSplash::ToString() const {
    std::vector<std::string> details;
    if (HasFixedSize()) details.push_back(fmt::format("{0}x{1}", Width, Height));
    // `Universal` is the default and is left out of the label.
    if (Orientation != PlatformSplashOrientation::Universal) details.push_back(EnumName(Orientation));
    // The space belongs to the name, so a blank description leaves no gap: a size of 100 by 200
    // alone gives "(100x200)".
    const std::string name = IsBlank(Description) ? "" : Description + " ";
    return details.empty() ? name : fmt::format("{}({})", name, fmt::join(details, ", "));
}

}  // namespace Modules::Arbel
