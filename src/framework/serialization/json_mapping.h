/*
 * Chooses at compile time how a C++ type becomes a `JsonNode` and how it is read back. `Write` and
 * `Read` are the entry points and call themselves for elements, entries and held values; for a
 * record, `MembersOf` collects typed members whose functions lead back to the same two. Types that
 * no branch knows go to the engine's codecs. `Read` reports null or a wrong kind of node by false,
 * while a bad enumeration name or key throws.
 */
#pragma once

#include "framework/extensions/string_extension.h"
#include "framework/serialization/guid.h"
#include "framework/serialization/json_converters.h"
#include "framework/serialization/json_serializer.h"

/// How each C++ type maps to JSON and back. A record's members are its authored fields.
namespace Modules::General::JsonMapping {

using Engine::Detail::isA;
using Kind = JsonNode::Kind;

// `Write` and `ReadMatching` use the result of `JsonConverters` without a null check, so a type
// added here needs a converter there too.
template <class T>
concept Converted = std::same_as<T, DateTime> || std::same_as<T, Curve> || std::same_as<T, Keyframe>;
// Pointers to polymorphic classes are left out because `Wrap` can only make an object of the
// pointer's static type, which would lose the derived class.
template <class T>
concept Nullable = isA<T, std::optional> ||
    (isA<T, std::shared_ptr> && !std::is_polymorphic_v<typename T::element_type>);
template <class T>
concept Dictionary = isA<T, OrderedMap> || isA<T, std::map>;

/// The type that an optional or a pointer holds.
template <class T>
using Held = std::remove_cvref_t<decltype(*std::declval<T>())>;

template <class T>
T Wrap(Held<T> value) {
    // An optional converts from the value by itself, while a shared pointer needs a new object to
    // own it.
    if constexpr (isA<T, std::optional>) {
        return value;
    } else {
        return std::make_shared<Held<T>>(std::move(value));
    }
}

template <class T>
JsonNode Write(const T& value);

/// Stores the node in `value` and gives true, unless it is null or of another type.
template <class T>
bool Read(const JsonNode& node, T& value);

/// The same for a field that is known only by its codec.
JsonNode WriteField(const Field& field);
bool ReadField(const JsonNode& node, const Field& field);

/// A `DataValue`, or what the converter makes that an object names in its "__type" member.
std::any ReadUntyped(const JsonNode& node);

/// One field of a record, with the mapping of its own type.
struct Member {
    // Holds the address of a field inside the record, so a member must not outlive the record it
    // was collected from.
    Field field;
    JsonNode (*write)(const Field&);
    bool (*read)(const JsonNode&, const Field&);
};

/// Collects a record's own fields with their types; those of its bases arrive as plain fields.
struct MemberList : FieldList {
    // Pairs names with values by position, so there must be at least as many names as values. The
    // comma fold runs from left to right: names {"a", "b"} with values x and y give a to x and b
    // to y. The codec stays null because the two lambdas already know the type; they capture
    // nothing, which lets them be stored as plain function pointers.
    template <class... Values>
    void Add(const std::vector<std::string_view>& names, Values&... values) {
        size_t index = 0;
        (own.push_back({{names[index++], &values, nullptr},
                        [](const Field& field) { return Write(*static_cast<const Values*>(field.address)); },
                        [](const JsonNode& node, const Field& field) {
                            return Read(node, *static_cast<Values*>(field.address));
                        }}),
         ...);
    }

    std::vector<Member> All() const;
    JsonNode WriteAll() const;
    void ReadAll(const JsonNode& object) const;

    // The record's own members; inherited ones are in `fields` of the base, and `All` puts them
    // after these.
    std::vector<Member> own;
};

template <Authored T>
MemberList MembersOf(const T& record) {
    MemberList members;
    // `DeclareFields` needs a record that is not const. Writing only reads through the collected
    // addresses, but `ReadAll` stores through them, so it may be used only when the record itself
    // is not const.
    const_cast<T&>(record).DeclareFields(members);
    return members;
}

template <class T>
JsonNode WriteEnum(T value) {
    if constexpr (NamedEnum<T>) {
        // The flag is read while the nodes are built, not when their text is written, so it must
        // be set before `Write` is called.
        if (JSONSerializer::SerializeEnumAsString()) return JsonNode::String(EnumName(value));
    }
    return JsonNode::Number(static_cast<int64_t>(value));
}

template <class T>
JsonNode Write(const T& value) {
    // The order of the branches matters: `bool` and `char` also count as arithmetic, so they must
    // be caught before the general number branch.
    if constexpr (Converted<T>) {
        return JsonNode::FromData(JsonConverters(typeid(T))->Serialize(value));
    } else if constexpr (std::same_as<T, DataValue> || std::same_as<T, std::nullptr_t> || std::same_as<T, bool>) {
        return JsonNode::FromData(value);
    } else if constexpr (std::convertible_to<T, std::string_view> || std::same_as<T, char>) {
        return JsonNode::String(fmt::format("{}", value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return JsonNode::Number(value);
    } else if constexpr (std::is_enum_v<T>) {
        return WriteEnum(value);
    } else if constexpr (std::same_as<T, Guid>) {
        return JsonNode::String(value.ToString());
    } else if constexpr (Nullable<T>) {
        // An empty optional or null pointer becomes a null node, which `WriteAll` then leaves out
        // of a record.
        return value ? Write(*value) : JsonNode();
    } else if constexpr (isA<T, std::vector>) {
        JsonNode array{Kind::Array};
        for (const typename T::value_type& item : value) array.items.push_back(Write(item));
        return array;
    } else if constexpr (Dictionary<T>) {
        JsonNode object{Kind::Object};
        // The key is written by its own type, so an integer key becomes a number node and not a
        // string.
        for (const auto& entry : value) object.AddMember(Write(entry.first), Write(entry.second));
        return object;
    } else if constexpr (Authored<T>) {
        return MembersOf(value).WriteAll();
    } else {
        return JsonNode::FromData(Encode(value));
    }
}

template <class T>
bool ReadEnum(const JsonNode& node, T& value) {
    if (node.kind == Kind::Number) {
        // A number is cast as it is, without a lookup among the names.
        value = static_cast<T>(StringExtension::ParseInt(node.text));
        return true;
    }
    if (node.kind != Kind::String) return false;
    if constexpr (NamedEnum<T>) {
        if (const std::optional<T> named = ParseEnum<T>(node.text)) {
            value = *named;
            return true;
        }
    }
    // A text that names no enumerator throws instead of giving false, and `ReadOrDefault` lets the
    // error through, so it ends the read of the containers around it as well.
    throw FormatError(fmt::format("'{}' is no {}.", node.text, TypeName<T>()));
}

/// Other writers quote every key, so a text stands for the number or boolean that it spells.
template <class Key>
Key ReadKey(JsonNode node) {
    if constexpr (std::same_as<Key, std::string>) {
        node.kind = Kind::String;
    } else if constexpr (std::same_as<Key, bool>) {
        if (node.text == "true" || node.text == "false") node.kind = Kind::Boolean;
    } else {
        // Parsing as `double` only tests whether the text spells a number. For an `int` key, "12"
        // becomes a number node and is read as 12; for an enumeration, a text that is no number
        // stays a string and is looked up by name.
        if (StringExtension::TryParse<double>(node.text)) node.kind = Kind::Number;
    }
    Key key{};
    // An entry cannot do without its key, so this throws where an unreadable value would just
    // become the default.
    if (!Read(node, key)) throw FormatError(fmt::format("The key '{}' is no {}.", node.text, TypeName<Key>()));
    return key;
}

template <class T>
T ReadOrDefault(const JsonNode& node) {
    T value{};
    // The result is ignored on purpose, so a null or mismatched item keeps its place with a
    // default value: [1, null, 3] read as integers gives 1, 0, 3.
    Read(node, value);
    return value;
}

/// The kind of node that a `T` is read from; null for the types that decide by themselves.
template <class T>
constexpr Kind KindOf() {
    // Tested before the arithmetic types, which include `bool` and `char`.
    if (std::same_as<T, bool>) return Kind::Boolean;
    if (std::same_as<T, std::string> || std::same_as<T, char> || std::same_as<T, Guid>) return Kind::String;
    if (std::is_arithmetic_v<T>) return Kind::Number;
    if (isA<T, std::vector>) return Kind::Array;
    // Null here marks enumerations, optionals, pointers, `std::any` and codec types, for which
    // `Read` has branches of its own.
    return Converted<T> || Dictionary<T> || Authored<T> ? Kind::Object : Kind::Null;
}

template <class T>
T ReadMatching(const JsonNode& node) {
    // Expects that the caller has checked the node's kind against `KindOf`. Starts from a default
    // value, so record members that the JSON lacks keep the defaults of a new `T`.
    T value{};
    if constexpr (Converted<T>) {
        value = std::any_cast<T>(JsonConverters(typeid(T))->Deserialize(node.ToData().AsMap()));
    } else if constexpr (std::same_as<T, bool>) {
        value = node.text == "true";
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.text;
    } else if constexpr (std::same_as<T, char>) {
        // Takes the first byte only; an empty text gives the zero character, since a `std::string`
        // may be indexed at its size.
        value = node.text[0];
    } else if constexpr (std::same_as<T, Guid>) {
        value = Guid::Parse(node.text);
    } else if constexpr (std::is_arithmetic_v<T>) {
        // A word that does not parse as `T` counts as 0.
        value = StringExtension::TryParse<T>(node.text).value_or(0);
    } else if constexpr (isA<T, std::vector>) {
        for (const JsonNode& item : node.items) value.push_back(ReadOrDefault<typename T::value_type>(item));
    } else if constexpr (Dictionary<T>) {
        using Entry = Held<decltype(value.begin())>;
        for (size_t i = 0; i < node.keys.size(); ++i) {
            // Assigning through the key lets a later entry replace an earlier one with the same
            // key.
            value[ReadKey<std::remove_const_t<typename Entry::first_type>>(node.keys[i])] =
                ReadOrDefault<typename Entry::second_type>(node.items[i]);
        }
    } else {
        MembersOf(value).ReadAll(node);
    }
    return value;
}

template <class T>
bool Read(const JsonNode& node, T& value) {
    // Null leaves the target as it was, even an optional that holds a value; it does not clear it.
    if (node.IsNull()) return false;
    if constexpr (KindOf<T>() != Kind::Null) {
        if (node.kind != KindOf<T>()) return false;
        // Replaces the whole target: a vector is not appended to, and a nested record does not
        // keep old values for members that the JSON lacks.
        value = ReadMatching<T>(node);
        return true;
    } else if constexpr (std::same_as<T, std::any>) {
        value = ReadUntyped(node);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum(node, value);
    } else if constexpr (Nullable<T>) {
        // Read into a separate object first, so that the target changes only when the read
        // succeeds.
        Held<T> held{};
        if (!Read(node, held)) return false;
        value = Wrap<T>(std::move(held));
        return true;
    } else {
        return ReadField(node, {"", &value, &CodecOf<T>()});
    }
}

}  // namespace Modules::General::JsonMapping
