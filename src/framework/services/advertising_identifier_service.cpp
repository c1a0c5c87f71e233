/*
 * Obtains the advertising identifier from the phone, or from the store's own service when the
 * phone does not support it, and caches the answer. A request is answered from the cache if it can
 * be; otherwise the answer is stored first and then passed to the callback. The mutex guards only
 * the cached string and is never held while a callback runs.
 */
#include "framework/services/advertising_identifier_service.h"

#include "framework/native/zo_android_java_singletone.h"
#include "framework/services.h"
#include "platform/phone.h"

namespace Modules::General {

void AdvertisingIdentifierService::GetAdvertisingIdentifier(Callback<const std::string&> callback,
                                                            bool shouldResetCachedId) {
    if (shouldResetCachedId) SetCached("");
    if (const std::string cached = Cached(); !cached.empty()) return callback(cached);

    // Storing comes before the callback because GetAdvertisingIdentifierAsync reads the cache as
    // soon as its callback has set the flag.
    const auto complete = [this, callback](const std::string& identifier) {
        SetCached(identifier);
        callback(identifier);
    };
    Platform::Phone& phone = Platform::Phone::Get();
    if (!phone.SupportsAdvertisingId()) return complete(AskStore(Arbel::PlatformInfo::GetAndroidTarget()));
    phone.RequestAdvertisingId({this, [complete](const Platform::AdvertisingId& answer) { complete(answer.id); }});
}

// Polls the flag: a delay of 250 means a look every 0.25 seconds. If the identifier is cached, the
// callback has run before the first look and there is no wait.
TaskOf<std::string> AdvertisingIdentifierService::GetAdvertisingIdentifierAsync(int delay, bool shouldResetCachedId) {
    const Ref<AdvertisingIdentifierService> self = this;
    // Shared, so the callback can still write the flag if the coroutine is gone, and atomic, so it
    // may do so from another thread.
    const auto wasAnswered = std::make_shared<std::atomic<bool>>(false);
    GetAdvertisingIdentifier({this, [wasAnswered](const std::string&) { *wasAnswered = true; }}, shouldResetCachedId);
    while (!*wasAnswered) co_await RealSeconds(static_cast<float>(delay) / 1000);
    co_return self->Cached();
}

void AdvertisingIdentifierService::InitializeService(Ioc::IServiceContainer&, Callback<> onCompleteCallback,
                                                     ErrorCallback) {
    // Start-up does not wait for the identifier. Completion is reported at once, and an answer
    // that comes later only fills the cache.
    GetAdvertisingIdentifier(nullptr);
    onCompleteCallback();
}

// Falls back to the default for other stores, for Huawei without a bound service, and for a Huawei
// service that gives no value.
std::string AdvertisingIdentifierService::AskStore(Arbel::AndroidTarget store) {
    if (store == Arbel::AndroidTarget::Amazon) {
        return ZoAndroidJavaSingletone<Utilities>::CallStatic<std::string>(GetAmazonAdvertisingIdMethodName);
    }
    const Ref<IHuaweiServices> services = Services::GetService<IHuaweiServices>();
    if (store != Arbel::AndroidTarget::Huawei || !services) return DefaultAdvertisingId;
    return services->GetAdvertisingIdentifier().value_or(DefaultAdvertisingId);
}

std::string AdvertisingIdentifierService::Cached() const {
    const std::lock_guard guard(lock);
    return advertisingIdentifier;
}

void AdvertisingIdentifierService::SetCached(std::string identifier) {
    const std::lock_guard guard(lock);
    advertisingIdentifier = std::move(identifier);
}

}  // namespace Modules::General
