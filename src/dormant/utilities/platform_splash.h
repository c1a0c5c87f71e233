/*
 * Describes a splash picture slot: which serialized property it belongs to, which device and
 * orientation it targets, and what size it must have, if any. The description is fixed at
 * construction, and only the texture can be set later.
 */
#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace Modules::Arbel {

enum class PlatformSplashOrientation { Universal = 0, Portrait = 1, Landscape = 2 };
// `ToString` gets its orientation names through `EnumName`, so a new orientation belongs in this
// list as well.
ENUM_NAMES(PlatformSplashOrientation, Universal, Portrait, Landscape);

/// One of a platform's splash pictures.
struct PlatformSplash {
    PlatformSplash(std::string serializedPropertyName, std::string description, int width, int height, int targetDevice,
                   PlatformSplashOrientation orientation = PlatformSplashOrientation::Universal);
    /// Of any size.
    PlatformSplash(std::string serializedPropertyName, std::string description, int targetDevice,
                   PlatformSplashOrientation orientation = PlatformSplashOrientation::Universal)
        : PlatformSplash(std::move(serializedPropertyName), std::move(description), 0, 0, targetDevice, orientation) {}

    // Both sides must be above 0, so 1080 by 0 counts as any size, just like the 0 by 0 of the
    // shorter constructor.
    bool HasFixedSize() const { return Width > 0 && Height > 0; }
    /// "Phone (1080x1920, Portrait)".
    std::string ToString() const;

    const std::string SerializedPropertyName;
    const std::string Description;
    const int Width;
    const int Height;
    const int TargetDevice;
    const PlatformSplashOrientation Orientation;
    // The one field that is not const; it is null until someone assigns it.
    std::shared_ptr<Engine::Texture> Texture;
};

}  // namespace Modules::Arbel
