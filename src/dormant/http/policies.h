#pragma once

#include "dormant/http/http_contracts.h"
#include "dormant/http/task_extensions.h"

namespace Http {

/// Sends its operation again after a status of 400 or above. One send at a time.
template <class T>
class BaseRepeater : public IHttpPolicy<T> {
public:
    explicit BaseRepeater(std::shared_ptr<IHttpOperation<T>> operation) : operation(std::move(operation)) {}

    /// Gives the last response, failing or not.
    TaskOf<T> SendAsync(std::stop_token cancellationToken = {}) override {
        const auto keepAlive = this->shared_from_this();
        Reset();
        while (true) {
            const T response = co_await operation->SendAsync(cancellationToken);
            const int delay = response.ResponseCode < HttpResponseCode::BadRequest ? noRetry : GetNextDelayTime();
            if (delay < 0) co_return response;
            Log::Info(fmt::format("[{0}] Retry to perform operation in {1} milliseconds.", "BaseRepeater", delay));
            co_await TaskExtensions::Delay(delay, cancellationToken);
        }
    }

protected:
    static constexpr int noRetry = -1;

    /// In milliseconds; negative when no attempt is left.
    virtual int GetNextDelayTime() = 0;
    virtual void Reset() = 0;

private:
    std::shared_ptr<IHttpOperation<T>> operation;
};

/// What both repeaters share: a limit on the sends, and setters that chain.
template <class T, class Self>
class CountingRepeater : public BaseRepeater<T> {
public:
    CountingRepeater(std::shared_ptr<IHttpOperation<T>> operation, int maxAttempts)
        : BaseRepeater<T>(std::move(operation)), MaxAttempts(maxAttempts) {}

    std::shared_ptr<Self> SetMaxAttempts(int maxAttempts) { return Set(MaxAttempts, maxAttempts); }
    std::shared_ptr<Self> MakeInfinity() { return SetMaxAttempts(0); }

    int MaxAttempts;  ///< No limit when 0 or less.

protected:
    std::shared_ptr<Self> Set(int& field, int value) {
        field = value;
        return std::static_pointer_cast<Self>(this->shared_from_this());
    }

    /// Counts a failed send.
    bool HasAttemptLeft() { return ++attempt < MaxAttempts || MaxAttempts <= 0; }
    void Reset() override { attempt = 0; }

    int attempt = 0;
};

template <class T>
class UniformRepeater : public CountingRepeater<T, UniformRepeater<T>> {
public:
    explicit UniformRepeater(std::shared_ptr<IHttpOperation<T>> operation)
        : CountingRepeater<T, UniformRepeater>(std::move(operation), 2) {}

    auto SetDelay(int delay) { return this->Set(Delay, delay); }

    int Delay = 1000;

private:
    int GetNextDelayTime() override { return this->HasAttemptLeft() ? Delay : this->noRetry; }
};

/// Waits one `BaseDelay` longer each time.
template <class T>
class IncrementalRepeater : public CountingRepeater<T, IncrementalRepeater<T>> {
public:
    explicit IncrementalRepeater(std::shared_ptr<IHttpOperation<T>> operation)
        : CountingRepeater<T, IncrementalRepeater>(std::move(operation), 3) {}

    auto SetBaseDelay(int delay) { return this->Set(BaseDelay, delay); }
    auto SetMaxDelay(int delay) { return this->Set(MaxDelay, delay); }

    int BaseDelay = 1000;
    int MaxDelay = 0;  ///< No cap when 0.

private:
    int GetNextDelayTime() override {
        if (!this->HasAttemptLeft()) return this->noRetry;
        const std::int64_t cap = MaxDelay > 0 ? MaxDelay : std::numeric_limits<int>::max();
        return static_cast<int>(std::min(std::int64_t{BaseDelay} * this->attempt, cap));
    }
};

/// Holds each send back until the device is online.
template <class T>
class InternetReachabilityWaiter : public IHttpPolicy<T> {
public:
    explicit InternetReachabilityWaiter(std::shared_ptr<IHttpOperation<T>> operation)
        : operation(std::move(operation)) {}

    TaskOf<T> SendAsync(std::stop_token cancellationToken = {}) override {
        const auto keepAlive = this->shared_from_this();
        co_await TaskExtensions::WaitForInternetReachableAsync(cancellationToken);
        co_return co_await operation->SendAsync(cancellationToken);
    }

private:
    std::shared_ptr<IHttpOperation<T>> operation;
};

template <class Operation>
auto AddUniformRepeater(std::shared_ptr<Operation> operation) {
    return std::make_shared<UniformRepeater<typename Operation::Response>>(std::move(operation));
}

template <class Operation>
auto AddIncrementalRepeater(std::shared_ptr<Operation> operation) {
    return std::make_shared<IncrementalRepeater<typename Operation::Response>>(std::move(operation));
}

template <class Operation>
auto AddInternetReachabilityWaiter(std::shared_ptr<Operation> operation) {
    return std::make_shared<InternetReachabilityWaiter<typename Operation::Response>>(std::move(operation));
}

}  // namespace Http
