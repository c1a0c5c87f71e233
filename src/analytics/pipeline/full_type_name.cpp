/*
 * Demangles a type's name and joins its parts with dots.
 */
#include "analytics/pipeline/full_type_name.h"

#include <cxxabi.h>

#include <memory>

#include "engine/core/text.h"

namespace Modules::Analytics {

std::string FullTypeName(std::type_index type) {
    // The demangler allocates with malloc, so the buffer must be released with free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // If demangling fails, the raw name is used.
    return Engine::Replaced(name ? name.get() : type.name(), "::", ".");
}

}  // namespace Modules::Analytics
