#include "platform/native/native_classes.h"

#include "platform/native/foundation_classes.h"
#include "platform/native/play_games_classes.h"
#include "platform/native/plugins.h"

namespace Platform {
namespace {

thread_local bool isAttached = false;

}  // namespace

NativeClasses& NativeClasses::Get() {
    return Slot<NativeClasses>();
}

NativeClasses::NativeClasses() {
    DefinePlugins(*this);
    DefineFoundationClasses(*this);
    DefinePlayGamesClasses(*this);
}

void NativeClasses::Define(const std::string& className, const std::string& member, Method method) {
    const std::lock_guard lock(mutex);
    classes[className][member] = std::move(method);
}

void NativeClasses::DefineVoid(const std::string& className, const std::string& member,
                               std::function<void(const NativeArgs&)> method) {
    // The table holds one kind of function, so a method without a result is wrapped to give null.
    Define(className, member, [method = std::move(method)](const NativeArgs& args) {
        method(args);
        return NativeValue();
    });
}

void NativeClasses::DefineConstant(const std::string& className, const std::string& member, NativeValue value) {
    Define(className, member, [value = std::move(value)](const NativeArgs&) { return value; });
}

void NativeClasses::RequireClass(const std::string& className) const {
    const std::lock_guard lock(mutex);
    if (!classes.contains(className)) throw KeyNotFoundError("There is no native class " + className);
}

NativeValue NativeClasses::Call(const std::string& className, const std::string& member, const NativeArgs& args) const {
    // RequireClass takes and releases the mutex itself, so it must run before the lock below, as
    // the mutex is not recursive. Classes are never removed, so the name is still there
    // afterwards.
    RequireClass(className);
    std::unique_lock lock(mutex);
    const auto& members = classes.at(className);
    if (!members.contains(member)) throw KeyNotFoundError("The native class " + className + " has no " + member);
    // A copy, so that a redefinition during the call cannot destroy the function that is running.
    const Method method = members.at(member);
    lock.unlock();  // A stand-in may call back into the game, and the game into the table.
    return method(args);
}

// Nested attachments restore what they found: the outer one saves false and the inner one true, so
// the thread counts as attached until the outer one ends.
ThreadAttachment::ThreadAttachment() : wasAttached(std::exchange(isAttached, true)) {}

ThreadAttachment::~ThreadAttachment() {
    isAttached = wasAttached;
}

bool ThreadAttachment::IsAttached() {
    return isAttached;
}

}  // namespace Platform
