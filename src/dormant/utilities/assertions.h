#pragma once

#include "framework/debug/assertion_exception.h"

namespace Modules::Arbel::Assertions {

using ::Assertions::AssertionException;
namespace ExceptionExtensions = ::Assertions::ExceptionExtensions;

/// Checks that act in debug builds only, and leave themselves out of the trace.
struct Assert {
    using Message = const std::optional<std::string>&;

    [[gnu::noinline]] static void IsTrue(bool condition, Message message = {});
    [[gnu::noinline]] static void IsNull(const Object* obj, Message message = {});
    [[gnu::noinline]] static void IsNotNull(const Object* obj, Message message = {});
    [[gnu::noinline]] static void AreEquals(int actual, int expected, Message message = {});
    [[gnu::noinline]] static void Throw(Message message = {});
};

}  // namespace Modules::Arbel::Assertions
