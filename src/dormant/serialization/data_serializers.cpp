/*
 * Turns typed objects into JSON or BSON bytes and back, over a stream or a string. Both formats
 * share `ToJson` and `FromJson` for the mapping of objects; BSON adds a step that re-encodes the
 * JSON text through nlohmann's document type. The text form of BSON runs the stream overloads on a
 * memory stream and wraps the bytes in Base64.
 */
#include "dormant/serialization/data_serializers.h"

#include <nlohmann/json.hpp>

#include "dormant/io/base64.h"
#include "dormant/utilities/blank.h"

namespace Modules::Arbel::Serialization {
namespace {

using Document = nlohmann::ordered_json;

// Runs a conversion and rethrows nlohmann's exceptions as `FormatError`, so that callers need not
// know the library. Other exceptions pass through unchanged.
template <class Convert>
std::string Converting(Convert convert) {
    try {
        return convert();
    } catch (const Document::exception& error) {
        throw FormatError(error.what());
    }
}

// The ordered document type keeps members in the order of the text. BSON allows only an object at
// the top, so `to_bson` throws for an array, a number or null.
std::string JsonToBson(const std::string& json) {
    std::string bytes;
    Document::to_bson(Document::parse(json), bytes);
    return bytes;
}

}  // namespace

std::string ReadText(Io::Stream& stream) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::string text = stream.ReadToEnd();
    stream.Dispose();
    // The mark is three bytes long: EF BB BF 7B 7D comes back as the two characters {}.
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

void WriteAll(Io::Stream& stream, std::string_view bytes) {
    stream.Write(bytes);
    stream.Dispose();
}

std::string JsonDataSerializerBase::ToJson(const TypedObject& value) const {
    return value.type.write(CreateDefaultSerializer(), value.object).Dump();
}

std::shared_ptr<Object> JsonDataSerializerBase::FromJson(std::string_view json, const DataType& type) const {
    const DataValue data = IsBlank(json) ? DataValue() : DataValue::Parse(json);
    if (data.IsNull()) return nullptr;
    std::shared_ptr<Object> value = type.create();
    type.read(CreateDefaultSerializer(), *value, data);
    return value;
}

void JsonDataSerializer::Serialize(Io::Stream& stream, const TypedObject& value) const {
    WriteAll(stream, ToJson(value));
}

std::shared_ptr<Object> JsonDataSerializer::Deserialize(Io::Stream& stream, const DataType& type) const {
    return FromJson(ReadText(stream), type);
}

std::shared_ptr<Object> JsonDataSerializer::Deserialize(const std::string& text, const DataType& type) const {
    return FromJson(text, type);
}

void BsonDataSerializer::Serialize(Io::Stream& stream, const TypedObject& value) const {
    // The whole document is built before the stream is touched, so a value that cannot be
    // converted writes nothing.
    WriteAll(stream, Converting([&] { return JsonToBson(ToJson(value)); }));
}

std::shared_ptr<Object> BsonDataSerializer::Deserialize(Io::Stream& stream, const DataType& type) const {
    const std::string bytes = stream.ReadToEnd();
    stream.Dispose();
    return FromJson(Converting([&] { return Document::from_bson(bytes).dump(); }), type);
}

std::string BsonDataSerializer::Serialize(const TypedObject& value) const {
    return SerializeToBase64(*this, value);
}

std::shared_ptr<Object> BsonDataSerializer::Deserialize(const std::string& text, const DataType& type) const {
    return DeserializeFromBase64(*this, text, type);
}

std::string SerializeToBase64(const IStreamSerializer& serializer, const TypedObject& value) {
    Io::MemoryStream bytes;
    serializer.Serialize(bytes, value);
    return Io::Base64::ToBase64(bytes.Bytes());
}

std::shared_ptr<Object> DeserializeFromBase64(const IStreamSerializer& serializer, const std::string& text,
                                              const DataType& type) {
    Io::MemoryStream bytes(Io::Base64::FromBase64(text));
    return serializer.Deserialize(bytes, type);
}

}  // namespace Modules::Arbel::Serialization
