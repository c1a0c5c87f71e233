#pragma once

#include <any>

#include "engine/engine.h"

namespace Modules::General {

/// Gives a value that is no plain record its form in JSON.
class JSONCustomConverter {
public:
    virtual ~JSONCustomConverter() = default;

    virtual bool IsCanBeDeserialized(std::string_view typeName) const = 0;
    virtual bool IsCanBeDeserialized(const std::type_info& type) const = 0;
    /// What to write in the value's place.
    virtual DataValue Serialize(const std::any& value) const = 0;
    virtual std::any Deserialize(const DataValue::Map& value) const = 0;
};

/// The converter of date-times, curves or key frames; null for any other type.
const JSONCustomConverter* JsonConverters(const std::type_info& type);

/// The same by the name in a "__type" member.
const JSONCustomConverter* JsonConvertersString(std::string_view typeName);

}  // namespace Modules::General
