#pragma once

#include <typeindex>

#include "engine/engine.h"

// Hints by which an editor draws a field. The running game never reads them.
namespace Modules::General {

/// The base of the hints.
struct PropertyAttribute {};

/// Draws the field as a button.
struct ButtonAttribute : PropertyAttribute {};

/// Labels a list's elements by the names of an enumeration.
struct EnumArrayAttribute : PropertyAttribute {
    EnumArrayAttribute(std::string propertyName, std::type_index enumType)
        : PropertyName(std::move(propertyName)), EnumType(enumType) {}

    std::string PropertyName;
    std::type_index EnumType;
};

/// Draws an enumeration as a set of flags.
struct EnumFlagsAttribute : PropertyAttribute {};

/// Sets the field through a property.
struct PropertyValueAttribute : PropertyAttribute {
    explicit PropertyValueAttribute(std::optional<std::string> propertySetter = {})
        : PropertyName(std::move(propertySetter)) {}

    std::optional<std::string> PropertyName;
};

/// Offers the sorting layers.
struct SortingLayerAttribute : PropertyValueAttribute {
    using PropertyValueAttribute::PropertyValueAttribute;
};

/// Offers the content of one type for a link.
struct ResourceLinkAttribute : PropertyAttribute {
    explicit ResourceLinkAttribute(std::type_index resourceType = typeid(Object)) : resourceType(resourceType) {}

    std::type_index resourceType;
};

/// Offers the scenes' names.
struct SceneNameAttribute : PropertyAttribute {};

/// Draws a vector on one line.
struct VectorCompactAttribute : PropertyAttribute {};

/// Marks a field in which an instance may differ from its template.
struct OverrideAttribute {};

}  // namespace Modules::General
