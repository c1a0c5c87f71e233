#pragma once

#include <mutex>

#include "framework/build/platform_info.h"
#include "framework/contracts/device_services.h"

namespace Modules::General {

/// Asks once for the device's advertising identifier, and keeps it for later callers.
class AdvertisingIdentifierService : public Object, public IAdvertisingIdentifier, public IInitializableService {
public:
    static constexpr const char* DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* GetAmazonAdvertisingIdMethodName = "UtilitiesGetAmazonAdvertisingId";

    static InitQueueServiceAttribute InitQueueService() { return {-20000, Ioc::TypeOf<IAdvertisingIdentifier>()}; }

    void GetAdvertisingIdentifier(Callback<const std::string&> callback, bool shouldResetCachedId = false) override;
    TaskOf<std::string> GetAdvertisingIdentifierAsync(int delay = 250, bool shouldResetCachedId = false) override;
    void InitializeService(Ioc::IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

private:
    /// For a phone that cannot answer itself.
    static std::string AskStore(Arbel::AndroidTarget store);
    std::string Cached() const;
    void SetCached(std::string identifier);

    mutable std::mutex lock;
    std::string advertisingIdentifier;  ///< Empty until one has been obtained.
};

}  // namespace Modules::General
