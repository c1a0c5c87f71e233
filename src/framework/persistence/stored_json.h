#pragma once

#include "engine/engine.h"

/// Objects as the text of a preference: a record, a list or a map, or an optional or shared pointer to one.
namespace Modules::General::StoredJson {

template <class T>
concept Boxed = Engine::Detail::isA<T, std::optional> || Engine::Detail::isA<T, std::shared_ptr>;

/// Compact JSON; the empty text for no object.
template <class T>
std::string Write(const T& value) {
    if constexpr (Boxed<T>) {
        return value ? Write(*value) : "";
    } else {
        return Encode(value).Dump();
    }
}

/// Passes over unknown members; throws `FormatError` for anything else that does not fit.
template <class T>
T Read(std::string_view text) {
    const DataValue data = DataValue::Parse(text);
    if (data.IsNull()) return T{};
    if constexpr (Engine::Detail::isA<T, std::shared_ptr>) {
        using Record = typename T::element_type;
        return std::make_shared<Record>(Decode<Record>(data, UnknownFields::Ignore));
    } else {
        return Decode<T>(data, UnknownFields::Ignore);
    }
}

}  // namespace Modules::General::StoredJson
