#pragma once

#include "engine/engine.h"
#include "ui/core/screen_settings.h"

namespace Modules::UiKit::Builder {

class BuilderDecorEvents;
class BuilderDecorService;
class BuilderEvents;
class BuilderUnlockService;
class TrophiesService;

/// What the builder was opened for; `None` while it is closed.
enum class BuilderMode { None = 0, NewUnlock = 1, FreeLook = 2 };

/// What the game tells the builder before a visit.
class IBuilderSettings : public virtual IScreenSettings {
public:
    /// The parent of the builder scene.
    virtual Ref<Transform> Root() const = 0;
    virtual std::string BuildingPreviewSoundKey() const = 0;
    virtual std::string BuildingUnlockSoundKey() const = 0;
    virtual std::string DecorUnlockSoundKey() const = 0;
    virtual bool ShouldShowDecorAfterUnlock() const = 0;
    /// How long the reveal of a location with nothing to drop in lasts, in seconds.
    virtual float LocationUnlockDelay() const = 0;
    virtual bool ZoomOutToPreviousPosition() const = 0;
};

/// The builder as the game sees it. A visit is `Initialize`, then `TryShowUnlock` or `StartFreeLook`, until the
/// events' `OnExit`.
class IBuilderService {
public:
    virtual ~IBuilderService() = default;

    /// Throws before `Initialize`.
    virtual const IBuilderSettings& Settings() const = 0;
    virtual Ref<BuilderEvents> Events() = 0;
    virtual Ref<TrophiesService> GetTrophiesService() = 0;
    virtual Ref<BuilderDecorEvents> DecorEvents() = 0;
    virtual Ref<BuilderDecorService> DecorService() = 0;
    virtual Ref<BuilderUnlockService> UnlockService() = 0;
    virtual BuilderMode Mode() const = 0;

    virtual void Initialize(std::shared_ptr<IBuilderSettings> settings) = 0;

    virtual void AddFreeUnlock() = 0;
    virtual void RemoveFreeUnlock() = 0;
    virtual bool HasFreeUnlock() const = 0;

    /// Reveals the next trophy, location or item, and tells whether there was one.
    virtual bool TryShowUnlock(bool showFreeLookIfFailed) = 0;
    virtual void StartFreeLook(bool keepCameraPosition) = 0;
    virtual void HideBuilder() = 0;
    /// May be called ahead of a visit, so that its scene is ready.
    virtual TaskBase LoadBuilderTemplateAsync() = 0;
};

}  // namespace Modules::UiKit::Builder
