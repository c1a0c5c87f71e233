/*
 * Supplies the values that the builder asks of its game: a root, sound keys and a few choices
 * about reveals, plus a switch for decor previews that starts on.
 */
#pragma once

#include "builder/service/builder_service_access.h"

namespace Modules::UiKit::Builder {

/// This game's root and sounds for the builder.
class CustomBuilderSettings : public IBuilderSettings {
public:
    Ref<Transform> Root() const override;
    std::string BuildingPreviewSoundKey() const override { return "building_choose"; }
    std::string BuildingUnlockSoundKey() const override { return "building_completed"; }
    std::string DecorUnlockSoundKey() const override { return "building_completed"; }
    bool ShouldShowDecorAfterUnlock() const override { return true; }
    // LocationController reads a delay of zero as an instant finish for a location that has no
    // initial objects to drop in.
    float LocationUnlockDelay() const override { return 0; }
    bool ZoomOutToPreviousPosition() const override { return false; }
};

class IBuilderAbTestData {
public:
    // Lets an implementation be deleted through a pointer to this interface.
    virtual ~IBuilderAbTestData() = default;
    virtual bool IsDecorPreviewAvailable() const = 0;
};

/// The builder's switches for experiments.
class CustomBuilderAbTestData : public IBuilderAbTestData {
public:
    bool IsDecorPreviewAvailable() const override { return isDecorPreviewAvailable; }
    void SetIsDecorPreviewAvailable(bool value) { isDecorPreviewAvailable = value; }

private:
    bool isDecorPreviewAvailable = true;
};

}  // namespace Modules::UiKit::Builder
