#include "dormant/http/task_extensions.h"

#include "platform/phone.h"

namespace Http::TaskExtensions {

Task Delay(int millisecondsTimeout, std::stop_token cancellationToken) {
    co_await DelayWithoutException(millisecondsTimeout, cancellationToken);
    if (cancellationToken.stop_requested()) throw CanceledError("The operation was canceled.");
}

Task DelayWithoutException(int millisecondsTimeout, std::stop_token cancellationToken) {
    const double due = Time::RealNow() + millisecondsTimeout / 1000.0;
    while (!cancellationToken.stop_requested() && Time::RealNow() < due) co_await NextFrame();
}

Task WaitForInternetReachableAsync(std::stop_token cancellationToken) {
    constexpr int lookMilliseconds = 1000;
    while (!Platform::Phone::Get().IsOnline()) co_await Delay(lookMilliseconds, cancellationToken);
}

Runtime& GetSynchronizationContext() {
    if (Runtime::Current().IsMainThread()) return Runtime::Current();
    constexpr const char* message = "Current SynchronizationContext is null.";
    Log::Error(message);
    throw NullReferenceError(message);
}

}  // namespace Http::TaskExtensions
