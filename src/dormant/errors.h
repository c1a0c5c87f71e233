#pragma once

#include "engine/engine.h"

namespace Modules::Arbel {

// clang-format off
struct InvalidCastError : Error { using Error::Error; };
struct NotImplementedError : Error { using Error::Error; };
struct EndOfStreamError : IoError { using IoError::IoError; };
// clang-format on

using ErrorList = std::vector<std::exception_ptr>;

/// Several errors that are reported together, in the order in which they happened.
struct AggregateError : Error {
    explicit AggregateError(ErrorList errors, const std::string& message = "One or more errors occurred.")
        : Error(message), InnerExceptions(std::move(errors)) {}

    ErrorList InnerExceptions;
};

/// Runs `work`, and appends what it throws to `errors`.
template <class Work>
void Collecting(ErrorList& errors, Work&& work) {
    try {
        work();
    } catch (...) {
        errors.push_back(std::current_exception());
    }
}

/// Writes an error that has been dealt with to the log.
inline void LogException(const std::exception_ptr& error) {
    Log::Error(MessageOf(error));
}

}  // namespace Modules::Arbel
