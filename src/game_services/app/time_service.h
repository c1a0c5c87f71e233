/*
 * Puts the engine's static clock behind an interface, so that callers need not use Time directly.
 * The implementation forwards to it and has no state of its own.
 */
#pragma once

#include "engine/engine.h"

namespace Kestro::Services {

/// The game clock as a service, in seconds.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float value) = 0;
    virtual float FixedDeltaTime() const = 0;
    virtual void SetFixedDeltaTime(float value) = 0;
    virtual float DeltaTime() const = 0;
    virtual float GameTime() const = 0;
    /// Unix time.
    virtual std::int64_t Timestamp() const = 0;
};

class EngineTimeService : public Object, public ITimeService {
public:
    float TimeScale() const override { return Time::Scale(); }
    // Changes the engine's one scale, so the effect is not limited to users of this object.
    void SetTimeScale(float value) override { Time::SetScale(value); }
    float FixedDeltaTime() const override { return Time::PhysicsStep(); }
    void SetFixedDeltaTime(float value) override { Time::SetPhysicsStep(value); }
    float DeltaTime() const override { return Time::Delta(); }
    float GameTime() const override { return Time::Now(); }
    // Comes from the UTC clock and not from Time, so the time scale does not affect it.
    std::int64_t Timestamp() const override;
};

}  // namespace Kestro::Services
