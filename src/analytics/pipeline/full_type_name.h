#pragma once

#include <string>
#include <typeindex>

namespace Modules::Analytics {

/// A provider's name in stored records, messages and sampling rules: its class with its namespaces, joined by dots.
std::string FullTypeName(std::type_index type);

}  // namespace Modules::Analytics
