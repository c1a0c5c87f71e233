/*
 * Gives each object a `Life` that references share, and makes type names readable. The constructor
 * enters the object in a fresh `Life` and the destructor clears that pointer, so references that
 * still hold the `Life` test false from then on.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>

#include "engine/core/errors.h"

namespace Engine {
namespace {

// Only the order of ids is observable, so one counter may serve every runtime of the process.
constinit std::atomic<std::uint64_t> lastId = 0;

std::string Demangle(const char* name) {
    // The text is allocated with malloc, hence `std::free`. Null means that demangling failed, and
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, nullptr), std::free);
    return text ? text.get() : name;
}

/// Removes the qualifier that `name` ends in: "A" of "A::", or an unnamed namespace.
void DropLastQualifier(std::string& name) {
    constexpr std::string_view unnamed = "(anonymous namespace)";
    if (name.ends_with(unnamed)) name.resize(name.size() - unnamed.size());
    while (!name.empty() && (std::isalnum(static_cast<unsigned char>(name.back())) || name.back() == '_')) {
        name.pop_back();
    }
}

}  // namespace

Object::Object() : life(std::make_shared<Life>()) {
    life->object = this;
    // Raised before use, so ids start at 1 and 0 is left for unset references.
    life->id = ++lastId;
}

Object::~Object() {
    EndLife();
}

std::string Object::Describe() const {
    return TypeName(typeid(*this));
}

std::string QualifiedTypeName(const std::type_info& type) {
    return Demangle(type.name());
}

// Strips the qualifier just copied at each "::". "Engine::Ref<Game::Card>" loses "Engine", then
// "Game" back to the "<", which leaves "Ref<Card>".
std::string TypeName(const std::type_info& type) {
    const std::string full = QualifiedTypeName(type);
    std::string name;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full.compare(i, 2, "::") != 0) {
            name += full[i];
            continue;
        }
        DropLastQualifier(name);
        ++i;
    }
    return name;
}

void Detail::ThrowNullReference(bool wasDestroyed) {
    throw NullReferenceError(wasDestroyed ? "The referenced object has been destroyed" : "The reference is not set");
}

void Detail::ThrowNotAnObject(const std::type_info& type) {
    throw ArgumentError(TypeName(type) + " must derive from Engine::Object to be referred to or to own a callback");
}

Owner::Owner(std::shared_ptr<Life> life, Checked) : RefBase(std::move(life)) {
    // An owner that is already destroyed passes, as its `Life` is still held.
    if (!WasSet()) throw ArgumentNullError("An owner is required");
}

}  // namespace Engine
