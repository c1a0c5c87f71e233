/*
 * Implements checks that throw an `AssertionException` in debug builds and do nothing in others.
 * Each one asks `Fails` first, and builds its message only after a failure.
 */
#include "dormant/utilities/assertions.h"

#include "framework/build/build_info.h"

namespace Modules::Arbel::Assertions {
namespace {

using ::Assertions::DebuggerHidden;

// The build is looked at only once the condition is false, so a passing check costs one test.
bool Fails(bool condition) {
    return !condition && General::BuildInfo::IsDebugBuild();
}

std::string Mismatch(const auto& expected, const auto& actual) {
    return fmt::format("Assertion exception.\nExpected: '{0}'\nBut was: '{1}'", expected, actual);
}

}  // namespace

void Assert::IsTrue(bool condition, Message message) {
    if (!Fails(condition)) return;
    const DebuggerHidden hidden;
    throw AssertionException(message.value_or(Mismatch("true", "false")));
}

void Assert::IsNull(const Object* obj, Message message) {
    if (!Fails(obj == nullptr)) return;
    const DebuggerHidden hidden;
    // `obj` is not null here. `Describe` runs even when a message is given, because `value_or`
    // evaluates its argument first.
    throw AssertionException(message.value_or(Mismatch("null", obj->Describe())));
}

void Assert::IsNotNull(const Object* obj, Message message) {
    if (!Fails(obj != nullptr)) return;
    const DebuggerHidden hidden;
    throw AssertionException(message.value_or(Mismatch("not null", "null")));
}

// Takes the actual value first, while `Mismatch` wants the expected one first: `AreEquals(3, 5)`
// reports 5 as expected and 3 as found.
void Assert::AreEquals(int actual, int expected, Message message) {
    if (!Fails(actual == expected)) return;
    const DebuggerHidden hidden;
    throw AssertionException(message.value_or(Mismatch(expected, actual)));
}

void Assert::Throw(Message message) {
    // Returns normally outside debug builds, so code after a call must cope with being reached.
    if (!Fails(false)) return;
    const DebuggerHidden hidden;
    throw AssertionException(message.value_or("Assertion exception was thrown explicitly."));
}

}  // namespace Modules::Arbel::Assertions
