/*
 * Lets a class list the members that content may set, and reads, copies and writes them from that
 * list. The macro gives the class a `DeclareFields`, which adds each member's name, address and
 * codec to a list, after those of its base. `CodecOf` hides the type behind function pointers that
 * lead back to `ReadValue`, `CopyValue` and `WriteValue`; these choose a branch by type at compile
 * time and come back to themselves for nested values. A `Reader` goes along while reading, to
 * track the place and resolve references. Field lists hold addresses into an object, so they must
 * not outlive it.
 */
#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/core/data_value.h"
#include "engine/core/enum_names.h"
#include "engine/math/color.h"

/// Declares, last in a class, the fields that content may set. `Base` is the base class, or `void`.
/// The type of a field has to be complete only where the class is registered.
#define AUTHORED_FIELDS(Class, Base, ...)                                                \
public:                                                                                  \
    using AuthoredSelf = Class;                                                          \
    static constexpr const char* authoredName = #Class;                                  \
    template <class AuthoredList>                                                        \
    void DeclareFields(AuthoredList& authoredList) {                                     \
        ::Engine::Detail::DeclareBaseFields<Base>(this, authoredList);                   \
        __VA_OPT__(static const auto authoredNames = ::Engine::SplitNames(#__VA_ARGS__); \
                   authoredList.Add(authoredNames, __VA_ARGS__);)                        \
    }                                                                                    \
    static_assert(true)

/// The same for a plain record with no base. Records need no registration.
#define AUTHORED_RECORD(Record, ...) AUTHORED_FIELDS(Record, void, __VA_ARGS__)

namespace Engine {

class Reader;

/// From the objects of an original tree to those of its copy.
using Remap = std::unordered_map<const Object*, Object*>;

/// How values of one type are read, copied and written.
struct Codec {
    const std::type_info& type;
    // The pointers carry no type, so `value`, `to` and `from` must point to objects of `type`.
    void (*read)(void* value, const DataValue& data, Reader& reader);
    void (*copy)(void* to, const void* from, const Remap& remap);
    DataValue (*write)(const void* value);
};

template <class T>
const Codec& CodecOf();

/// One authored field of one object.
struct Field {
    /// The field's value, or null when it is not a `T`.
    template <class T>
    T* As() const {
        // The match is exact: a field that holds a derived type, or a smart pointer to `T`, gives
        // null.
        return codec->type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }

    // Only a view, so the text must live as long as the field is used.
    std::string_view name;
    // Points into the object that the list was made from, and ends when that object goes.
    void* address;
    const Codec* codec;
};

/// The authored fields of one object, its base's first.
struct FieldList {
    template <class... Values>
    void Add(const std::vector<std::string_view>& names, Values&... values) {
        // The comma fold runs from left to right, so `index++` pairs names and values in order:
        // with `speed, health`, the first takes name 0 and the second name 1. There must be a name
        // for each value.
        std::size_t index = 0;
        (fields.push_back({names[index++], &values, &CodecOf<Values>()}), ...);
    }

    const Field* Find(std::string_view name) const;

    std::vector<Field> fields;
};

// A class that merely derives from an authored one passes too, through the inherited alias, and
// then has its base's fields alone.
template <class T>
concept Authored = requires {
    typename T::AuthoredSelf;
};

template <Authored T>
FieldList FieldsOf(const T& record) {
    FieldList list;
    // `DeclareFields` is not const, yet it only takes addresses. The list of a const record may be
    // read from but not written through.
    const_cast<T&>(record).DeclareFields(list);
    return list;
}

/// Reads data into values, and knows where in the data it is. Mistakes are thrown as `FormatError`.
class Reader {
public:
    using Accepts = bool (*)(Object*);

    virtual ~Reader() = default;

    /// Reads the member or item called `name`, which an error will mention.
    template <class T>
    void Read(std::string_view name, T& value, const DataValue& data) {
        ReadField({name, &value, &CodecOf<T>()}, data);
    }
    void ReadField(const Field& field, const DataValue& data);
    /// Sets the fields that `data` states and leaves the others.
    void ReadFields(const FieldList& list, const DataValue& data);

    /// The scene object or component that `path` names. Outside a template that can only be "@Template/Path".
    virtual Object& Resolve(const std::string& path, Accepts accepts);

    /// Where reading is, or stopped: "targets.2.liquid".
    std::string Where() const;

    // Holds for nested values that the same reader reads, but not for included files, since
    // `ReadIncluded` makes a reader of its own.
    bool ignoresUnknownFields = false;

private:
    // Outermost name first. After a throw it still stands at the failing field, so another read
    // with the same reader would add to the old place.
    std::vector<std::string> trail;
};

namespace Detail {

template <class Base, class T>
void DeclareBaseFields([[maybe_unused]] T* self, [[maybe_unused]] FieldList& list) {
    // `void` is not authored and adds nothing. The base must come before the class's own fields,
    // because `FieldList::Find` searches from the back.
    if constexpr (Authored<Base>) static_cast<Base*>(self)->DeclareFields(list);
}

/// What a pointer field needs to know of its target type.
struct Pointee {
    const std::type_info& type;
    Reader::Accepts accepts;
    Object* (*create)();  ///< Null for a type that cannot be made.
    // Null together with `create`; `ReadRecord` then takes the registry's function.
    void (*read)(Object&, const DataValue&, Reader&);
};

void ReadFloats(std::span<float> values, const DataValue& data);
DataValue WriteFloats(std::span<const float> values);
Color ReadColor(const DataValue& data);
std::int64_t ReadEnum(const EnumTable& table, const DataValue& data);
DataValue ReadKey(const std::string& key, bool isNumber);
void CopyFields(const FieldList& to, const FieldList& from, const Remap& remap);
DataValue WriteFields(const FieldList& list);
std::shared_ptr<Object> ReadShared(std::shared_ptr<Object> held, const Pointee& pointee, const DataValue& data,
                                   Reader& reader);
std::unique_ptr<Object> ReadUnique(std::unique_ptr<Object> held, const Pointee& pointee, const DataValue& data,
                                   Reader& reader);
std::unique_ptr<Object> CloneRecord(const Object& original, const Remap& remap);
DataValue WriteRecord(const Object& record);
void Decode(void* value, const Codec& codec, const DataValue& data, bool ignoresUnknownFields);

template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isA<Template<Args...>, Template> = true;

template <class T>
bool Accepts(Object* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

template <class T>
void ReadValue(T& value, const DataValue& data, Reader& reader);

template <class T>
Pointee PointeeOf() {
    // An abstract class is not default constructible, so its `create` is null and the data must
    // name a "$type" to make one.
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T> && Authored<T>) {
        return {typeid(T), Accepts<T>, []() -> Object* { return new T(); },
                [](Object& object, const DataValue& data, Reader& reader) {
                    // The cast is unchecked and relies on `ReadRecord`, which calls this only for
                    // an object whose type is exactly `T`.
                    ReadValue(static_cast<T&>(object), data, reader);
                }};
    } else {
        return {typeid(T), Accepts<T>, nullptr, nullptr};
    }
}

// These are handled as floats lying side by side, with the type's size giving their count, so a
// type with other members would not fit.
template <class T>
concept FloatTuple = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
    std::same_as<T, Rect> || std::same_as<T, Color>;

template <class T>
void ReadTuple(T& value, const DataValue& data) {
    // Starts as zeros, so [1, 2] read into a `Vector3` gives 1, 2, 0, while the single number 2
    // gives 2, 2, 2.
    std::array<float, sizeof(T) / sizeof(float)> floats{};
    ReadFloats(floats, data);
    value = std::apply([](auto... parts) { return T{parts...}; }, floats);
}

// Merges into the map: if it holds a = 1 and c = 2, data that sets a to null and b to 3 leaves c =
// 2 and b = 3.
template <class Key, class Value>
void ReadMap(OrderedMap<Key, Value>& map, const DataValue& data, Reader& reader) {
    for (const auto& [name, member] : data.AsMap()) {
        Key key{};
        // Names in data are text, so "12" must become a number before a numeric key can take it.
        reader.Read(name, key, ReadKey(name, std::is_arithmetic_v<Key>));
        if (member.IsNull()) {
            map.Remove(key);
        } else {
            reader.Read(name, map[key], member);
        }
    }
}

template <class T>
void ReadList(T& list, const DataValue& data, Reader& reader) {
    // A list is replaced, not merged: its items start from fresh values, and a throw leaves those
    // read so far.
    list.clear();
    for (const DataValue& item : data.AsList()) {
        typename T::value_type value{};
        // The size before the push is the item's index, so the third item stands as "2" on the
        // trail.
        reader.Read(std::to_string(list.size()), value, item);
        list.push_back(std::move(value));
    }
}

template <class T>
void ReadPointer(T& value, const DataValue& data, Reader& reader) {
    using Target = std::remove_const_t<std::remove_reference_t<decltype(*value)>>;
    if (data.IsNull()) {
        value = T();
    } else if constexpr (isA<T, std::optional>) {
        // A held value is changed in place; an empty optional first gets a fresh `Target`, so that
        // partial data has something to fill.
        ReadValue(value ? *value : value.emplace(Target{}), data, reader);
    } else if constexpr (isA<T, Ref>) {
        value = dynamic_cast<Target*>(&reader.Resolve(data.AsText(), Accepts<Target>));
    } else if constexpr (isA<T, std::shared_ptr>) {
        // The const is cast off so that a pointer to const can be filled as well.
        auto held = std::dynamic_pointer_cast<Object>(std::const_pointer_cast<Target>(value));
        value = std::dynamic_pointer_cast<Target>(ReadShared(held, PointeeOf<Target>(), data, reader));
    } else {
        // Ownership leaves the field while its record is read, so a throw destroys the record and
        // leaves the field null.
        std::unique_ptr<Object> held(dynamic_cast<Object*>(value.release()));
        value.reset(dynamic_cast<Target*>(ReadUnique(std::move(held), PointeeOf<Target>(), data, reader).release()));
    }
}

template <class T>
concept Pointer = isA<T, std::optional> || isA<T, Ref> || isA<T, std::shared_ptr> || isA<T, std::unique_ptr>;

// The order of the branches matters: a type's own `ReadData` or `FromData` goes before the
// built-in forms, and `bool` before the integers because it counts as one of them.
template <class T>
void ReadValue(T& value, const DataValue& data, Reader& reader) {
    if constexpr (requires { value.ReadData(data, reader); }) {
        value.ReadData(data, reader);
    } else if constexpr (requires { value = T::FromData(data); }) {
        value = T::FromData(data);
    } else if constexpr (std::same_as<T, DataValue>) {
        value = data;
    } else if constexpr (std::same_as<T, bool>) {
        value = data.AsBool();
    } else if constexpr (std::integral<T>) {
        // 300 for a `std::uint8_t` is refused here, where the cast alone would store 44.
        if (!std::in_range<T>(data.AsInteger())) throw FormatError("the number is out of range");
        value = static_cast<T>(data.AsInteger());
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(data.AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        value = data.IsNull() ? "" : data.AsText();
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadEnum(DescribeEnum(value), data));
    } else if constexpr (std::same_as<T, Color>) {
        // Comes before `FloatTuple`, which takes in `Color` too but would not read its text form.
        value = ReadColor(data);
    } else if constexpr (FloatTuple<T>) {
        ReadTuple(value, data);
    } else if constexpr (std::same_as<T, Vector2Int>) {
        Vector2 floats;
        ReadTuple(floats, data);
        value = floats;
    } else if constexpr (Pointer<T>) {
        ReadPointer(value, data, reader);
    } else if constexpr (isA<T, std::vector>) {
        ReadList(value, data, reader);
    } else if constexpr (isA<T, OrderedMap>) {
        ReadMap(value, data, reader);
    } else {
        static_assert(Authored<T>, "Not an authorable type: it needs ENUM_NAMES, AUTHORED_RECORD or a FromData");
        // Fields that the data leaves out keep their values, which is what makes a partial
        // override work.
        reader.ReadFields(FieldsOf(value), data);
    }
}

template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
    if constexpr (isA<T, Ref>) {
        const auto copy = remap.find(from.GetObjectBase());
        // A reference into the copied tree moves to the copy; one to an object outside it stays.
        to = copy == remap.end() ? from : T(dynamic_cast<decltype(from.Get())>(copy->second));
    } else if constexpr (isA<T, std::shared_ptr> || isA<T, std::unique_ptr>) {
        using Target = std::remove_const_t<typename T::element_type>;
        const auto* original = dynamic_cast<const Object*>(from.get());
        // Settles null pointers and assets, which stay shared. Other records are cloned below, so
        // changes to the copy's record do not reach the original.
        if constexpr (isA<T, std::shared_ptr>) to = from;
        if (!original || (isA<T, std::shared_ptr> && dynamic_cast<const Asset*>(original))) return;
        to.reset(dynamic_cast<Target*>(CloneRecord(*original, remap).release()));
    } else if constexpr (isA<T, std::optional>) {
        to.reset();
        if (from) CopyValue(to.emplace(typename T::value_type{}), *from, remap);
    } else if constexpr (isA<T, std::vector> && !std::same_as<T, std::vector<bool>>) {
        // Goes item by item so that references inside are remapped. A `std::vector<bool>` has no
        // `bool&` to give for its items and takes the plain assignment below.
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], remap);
    } else if constexpr (isA<T, OrderedMap>) {
        to.Clear();
        for (const auto& entry : from) {
            typename T::Entry::first_type key{};
            CopyValue(key, entry.first, remap);
            CopyValue(to[key], entry.second, remap);
        }
    } else if constexpr (Authored<T> && !std::is_trivially_copyable_v<T>) {
        // Members that are not authored are left as `to` has them; a trivially copyable record is
        // assigned whole instead.
        CopyFields(FieldsOf(to), FieldsOf(from), remap);
    } else {
        to = from;
    }
}

template <class T>
DataValue WriteValue(const T& value) {
    if constexpr (requires { value.ToData(); }) {
        return value.ToData();
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, DataValue>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (FloatTuple<T>) {
        return WriteFloats({reinterpret_cast<const float*>(&value), sizeof(T) / sizeof(float)});
    } else if constexpr (isA<T, std::optional>) {
        return value ? WriteValue(*value) : DataValue();
    } else if constexpr (isA<T, std::shared_ptr> || isA<T, std::unique_ptr>) {
        return value ? WriteRecord(dynamic_cast<const Object&>(*value)) : DataValue();
    } else if constexpr (isA<T, std::vector>) {
        DataValue::List list;
        // The item type is written out because `std::vector<bool>` yields proxies, which this
        // turns into `bool`.
        for (const typename T::value_type& item : value) list.push_back(WriteValue(item));
        return list;
    } else if constexpr (isA<T, OrderedMap>) {
        DataValue::Map map;
        for (const auto& entry : value) {
            const DataValue key = WriteValue(entry.first);
            // The number 3 becomes the key "3", which `ReadKey` parses again on the way back.
            map.Set(key.IsText() ? key.AsText() : key.Dump(), WriteValue(entry.second));
        }
        return map;
    } else if constexpr (Authored<T>) {
        return WriteFields(FieldsOf(value));
    } else {
        if constexpr (isA<T, Ref>) {
            // A null reference can be written; one that is set has no form in data and throws.
            if (!value) return nullptr;
        }
        throw NotSupportedError(TypeName<T>() + " cannot be written as data");
    }
}

}  // namespace Detail

/// A type with a form of its own in data has `static T FromData(const DataValue&)`, or, where it must read references
/// or be overridden in part, `void ReadData(const DataValue&, Reader&)`; and `DataValue ToData() const` if it is saved.
template <class T>
const Codec& CodecOf() {
    // One static codec per type, so `Field` can keep its address. The lambdas capture nothing and
    // so turn into plain function pointers.
    static constexpr Codec codec{typeid(T),
                                 [](void* value, const DataValue& data, Reader& reader) {
                                     Detail::ReadValue(*static_cast<T*>(value), data, reader);
                                 },
                                 [](void* to, const void* from, const Remap& remap) {
                                     Detail::CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
                                 },
                                 [](const void* value) { return Detail::WriteValue(*static_cast<const T*>(value)); }};
    return codec;
}

enum class UnknownFields { Reject, Ignore };

/// Reads any authorable value; throws a `FormatError` that names the field.
template <class T>
T Decode(const DataValue& data, UnknownFields unknownFields = UnknownFields::Reject) {
    // Starts from the type's defaults, which stay where the data is silent.
    T value{};
    Detail::Decode(&value, CodecOf<T>(), data, unknownFields == UnknownFields::Ignore);
    return value;
}

/// The reverse of `Decode`, for plain data. Enumerations are written as numbers.
template <class T>
DataValue Encode(const T& value) {
    return Detail::WriteValue(value);
}

}  // namespace Engine
