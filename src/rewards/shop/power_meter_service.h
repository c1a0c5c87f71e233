#pragma once

#include "game_services/forward.h"

namespace Kestro::Services::PowerMeter {

/// A meter that can be hit a few times.
class IPowerMeterService {
public:
    virtual ~IPowerMeterService() = default;

    virtual int MaxHits() const = 0;
    virtual int Hits() const = 0;
    virtual bool TryHit() = 0;
    virtual bool CanHit() const = 0;
    /// Some skin of a kind that its slots give is still to be won.
    virtual bool HasLockedRewardItems() const = 0;
    virtual void Reset() = 0;
};

class PowerMeterService : public Object, public IPowerMeterService {
public:
    explicit PowerMeterService(Ref<IShopService> shopService) : shopService(std::move(shopService)) {}

    int MaxHits() const override { return maxHits; }
    int Hits() const override { return hits; }
    bool TryHit() override;
    bool CanHit() const override { return hits < maxHits; }
    bool HasLockedRewardItems() const override;
    void Reset() override { hits = 0; }

private:
    static constexpr int maxHits = 3;

    Ref<IShopService> shopService;
    int hits = 0;
};

}  // namespace Kestro::Services::PowerMeter
