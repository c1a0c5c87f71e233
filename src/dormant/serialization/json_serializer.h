/*
 * Chooses at compile time, from the type of a value, how it becomes data: by converter, as an
 * optional, a list, a map or a record, or by the engine's own encoding. For a record, `MembersOf`
 * collects a write and a read closure per field, and these lead back into `Write` and `Read` for
 * nested values. `DataType` puts the same templates behind function pointers, for callers that
 * learn the class at run time.
 */
#pragma once

#include "dormant/serialization/json_converter.h"
#include "engine/math/color32.h"

namespace Modules::Arbel::Serialization {

/// Maps a record's authored fields to data and back, through the converters of its settings. Reading replaces
/// collections and nested records, passes over unknown members, and leaves a field alone whose member is missing.
class JsonSerializer {
public:
    explicit JsonSerializer(JsonSerializerSettings settings) : settings(std::move(settings)) {}

    template <class T>
    DataValue Write(const T& value) const {
        if constexpr (isConvertible<T>) {
            if (const JsonConverter* converter = settings.ConverterFor(typeid(T))) return converter->WriteJson(value);
        }
        if constexpr (Detail::isA<T, std::optional>) {
            // The contained value enters `Write` again under its own type, so a converter for that
            // type still applies.
            return value ? Write(*value) : DataValue();
        } else if constexpr (Detail::isA<T, std::vector>) {
            DataValue::List items;
            for (const typename T::value_type& item : value) items.push_back(Write(item));
            return items;
        } else if constexpr (Detail::isA<T, OrderedMap>) {
            DataValue::Map members;
            for (const auto& entry : value) members.Set(KeyText(Encode(entry.first)), Write(entry.second));
            return members;
        } else if constexpr (Authored<T>) {
            return WriteMembers(MembersOf(const_cast<T&>(value)));
        } else {
            return Encode(value);
        }
    }

    template <class T>
    T Read(const DataValue& data) const {
        if constexpr (isConvertible<T>) {
            const JsonConverter* converter = settings.ConverterFor(typeid(T));
            // The converter must return exactly a `T`; `any_cast` does not convert and throws on
            // any other type.
            if (converter) return std::any_cast<T>(converter->ReadJson(data, typeid(T)));
        }
        // Lists and maps are only added to in `ReadInto`, so the fresh value is what makes reading
        // replace them: three items read for a field that held two give three, not five.
        T value{};
        ReadInto(value, data);
        return value;
    }

    template <class T>
    void ReadInto(T& value, const DataValue& data) const {
        if constexpr (Detail::isA<T, std::optional>) {
            if (!data.IsNull()) value = Read<typename T::value_type>(data);
        } else if constexpr (Detail::isA<T, std::vector>) {
            for (const DataValue& item : data.AsList()) value.push_back(Read<typename T::value_type>(item));
        } else if constexpr (Detail::isA<T, OrderedMap>) {
            using Key = typename T::Entry::first_type;
            for (const auto& [name, member] : data.AsMap()) {
                value.Set(Decode<Key>(Detail::ReadKey(name, !std::same_as<Key, std::string>)),
                          Read<typename T::Entry::second_type>(member));
            }
        } else if constexpr (Authored<T>) {
            ReadMembers(MembersOf(value), data);
        } else if constexpr (std::same_as<T, Color32>) {
            // `Read` gets here only if no converter in the settings took the type.
            throw NotSupportedError("A byte colour needs a converter.");
        } else {
            value = Decode<T>(data, UnknownFields::Ignore);
        }
    }

private:
    // Other types never reach the converter lookup, so a converter for `std::string`, or for a
    // record that holds one, would not be asked.
    template <class T>
    static constexpr bool isConvertible = std::is_trivially_copyable_v<T>;

    struct Member {
        std::string_view name;
        std::function<DataValue()> write;
        std::function<void(const DataValue&)> read;
    };

    /// Collects a record's own fields with their types. Those of its bases arrive as plain fields, in the engine's
    /// form.
    struct Members : FieldList {
        template <class... Values>
        void Add(const std::vector<std::string_view>& names, Values&... values) {
            // The comma fold runs from left to right, which pairs the first name with the first
            // value and so on. `names` must hold at least as many entries as there are values.
            std::size_t index = 0;
            (own.push_back(serializer->MemberOf(names[index++], values)), ...);
        }

        const JsonSerializer* serializer;
        std::vector<Member> own;
    };

    template <class T>
    Member MemberOf(std::string_view name, T& value) const {
        // Both closures keep a bare `this` and a reference to the field, so a `Member` must not
        // outlive the serializer or the record.
        return {name, [this, &value] { return Write(value); },
                [this, &value](const DataValue& data) { value = Read<T>(data); }};
    }

    template <class T>
    Members MembersOf(T& record) const {
        Members members{{}, this, {}};
        record.DeclareFields(members);
        return members;
    }

    // Member names must be text. A number key 5 is dumped as "5", while a text key is taken as it
    // is, because dumping it would add quotes.
    static std::string KeyText(const DataValue& key) { return key.IsText() ? key.AsText() : key.Dump(); }
    static DataValue WriteMembers(const Members& members);
    static void ReadMembers(const Members& members, const DataValue& data);

    JsonSerializerSettings settings;
};

/// A class of stored objects, known at run time.
struct DataType {
    template <std::derived_from<Object> T>
    static DataType Of() {
        // The lambdas capture nothing, which lets them become plain function pointers. The
        // reference casts throw `std::bad_cast` when the object is not a `T`.
        return {
            &typeid(T), Detail::Accepts<T>, []() -> std::shared_ptr<Object> { return std::make_shared<T>(); },
            [](const JsonSerializer& json, const Object& value) { return json.Write(dynamic_cast<const T&>(value)); },
            [](const JsonSerializer& json, Object& value, const DataValue& data) {
                // Fills the object that was passed in, so fields without a member in the data keep
                // what the object's constructor gave them.
                json.ReadInto(dynamic_cast<T&>(value), data);
            }};
    }

    // Compares the descriptions, not the pointers, since one class can have several `type_info`
    // objects, for example across shared libraries.
    bool operator==(const DataType& other) const { return *info == *other.info; }

    const std::type_info* info;
    Reader::Accepts accepts;
    std::shared_ptr<Object> (*create)();
    DataValue (*write)(const JsonSerializer&, const Object&);
    void (*read)(const JsonSerializer&, Object&, const DataValue&);
};

/// An object to be written, with its class.
struct TypedObject {
    // `T` is the static type at the call: an object passed through a reference to its base is
    // written as that base. The other constructor takes the class explicitly.
    template <std::derived_from<Object> T>
    TypedObject(const T& object) : object(object), type(DataType::Of<T>()) {}
    TypedObject(const Object& object, DataType type) : object(object), type(type) {}

    // Held by reference, so the object must outlive this wrapper.
    const Object& object;
    DataType type;
};

}  // namespace Modules::Arbel::Serialization
