/*
 * Offers a JSON and a BSON serializer behind one interface for streams and one for strings. Both
 * inherit a base that holds the converter settings and maps objects to JSON text and back, so the
 * derived classes decide only how that text is stored. Callers pass a `TypedObject` to write and a
 * `DataType` to read, which lets the class be chosen at run time.
 */
#pragma once

#include "dormant/io/stream.h"
#include "dormant/serialization/json_serializer.h"

/// Serializers catch nothing, and close the stream that they are given.
namespace Modules::Arbel::Serialization {

// The interfaces below inherit this virtually, so a class that implements both holds one
// `ISerializer` and converts to it without ambiguity.
class ISerializer {
public:
    virtual ~ISerializer() = default;
};

class IStreamSerializer : public virtual ISerializer {
public:
    virtual void Serialize(Io::Stream& stream, const TypedObject& value) const = 0;
    virtual std::shared_ptr<Object> Deserialize(Io::Stream& stream, const DataType& type) const = 0;
};

class IStringSerializer : public virtual ISerializer {
public:
    virtual std::string Serialize(const TypedObject& value) const = 0;
    virtual std::shared_ptr<Object> Deserialize(const std::string& text, const DataType& type) const = 0;
};

/// The rest of a stream as UTF-8, without a byte-order mark; closes the stream.
std::string ReadText(Io::Stream& stream);
/// Closes the stream.
void WriteAll(Io::Stream& stream, std::string_view bytes);

class JsonDataSerializerBase {
public:
    // Settings that are passed in replace the defaults, they do not add to them: a list with only
    // a `VectorConverter` has no `ColorConverter`, and reading a `Color32` then throws. Inside the
    // initializer `settings` means the parameter, not the member.
    explicit JsonDataSerializerBase(std::optional<JsonSerializerSettings> settings = {})
        : settings(settings ? std::move(*settings) : CreateDefaultSettings()) {}
    virtual ~JsonDataSerializerBase() = default;

    static JsonSerializerSettings CreateDefaultSettings() { return {{std::make_shared<ColorConverter>()}}; }

protected:
    // Called anew for each conversion, with a copy of the settings that shares the same converter
    // objects. `ToJson` and `FromJson` both come here, so one override changes both directions.
    virtual JsonSerializer CreateDefaultSerializer() const { return JsonSerializer(settings); }

    std::string ToJson(const TypedObject& value) const;
    /// Nothing for null, or for no text at all.
    std::shared_ptr<Object> FromJson(std::string_view json, const DataType& type) const;

private:
    JsonSerializerSettings settings;
};

/// Compact JSON.
class JsonDataSerializer : public JsonDataSerializerBase, public IStreamSerializer, public IStringSerializer {
public:
    using JsonDataSerializerBase::JsonDataSerializerBase;

    void Serialize(Io::Stream& stream, const TypedObject& value) const override;
    std::shared_ptr<Object> Deserialize(Io::Stream& stream, const DataType& type) const override;
    std::string Serialize(const TypedObject& value) const override { return ToJson(value); }
    std::shared_ptr<Object> Deserialize(const std::string& text, const DataType& type) const override;
};

/// One BSON document; as text, its Base64.
class BsonDataSerializer : public JsonDataSerializerBase, public IStreamSerializer, public IStringSerializer {
public:
    using JsonDataSerializerBase::JsonDataSerializerBase;

    void Serialize(Io::Stream& stream, const TypedObject& value) const override;
    std::shared_ptr<Object> Deserialize(Io::Stream& stream, const DataType& type) const override;
    std::string Serialize(const TypedObject& value) const override;
    std::shared_ptr<Object> Deserialize(const std::string& text, const DataType& type) const override;
};

/// A stream serializer's bytes as Base64, and back.
std::string SerializeToBase64(const IStreamSerializer& serializer, const TypedObject& value);
// The Base64 text does not record its format, so `serializer` must be of the kind that wrote it.
std::shared_ptr<Object> DeserializeFromBase64(const IStreamSerializer& serializer, const std::string& text,
                                              const DataType& type);

}  // namespace Modules::Arbel::Serialization
