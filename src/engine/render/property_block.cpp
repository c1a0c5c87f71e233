/*
 * Keeps shader parameters in a flat list that is searched by hash. Setters go through Entry, which
 * adds what is missing; getters go through Find and fall back to zero, null or an empty array.
 * When read from data, the shape of each value decides whether it becomes a texture, an array or a
 * vector.
 */
#include "engine/render/property_block.h"

#include "engine/render/texture.h"

namespace Engine {
namespace {

// A list fills the vector from x on and leaves the rest zero: two numbers 1, 2 give (1, 2, 0, 0).
Vector4 ReadVector(const DataValue& data) {
    if (data.IsText()) return Decode<Color>(data).ToVector();
    if (data.IsNumber()) return {data.AsFloat(), 0, 0, 0};
    const auto numbers = Decode<std::vector<float>>(data);
    if (numbers.size() > 4) throw FormatError("expected at most 4 numbers");
    Vector4 vector(0);
    for (int i = 0; i < std::ssize(numbers); ++i) vector[i] = numbers[i];
    return vector;
}

}  // namespace

void PropertyBlock::SetVectorArray(PropertyId id, std::span<const Vector4> values) {
    Entry(id).array.assign(values.begin(), values.end());
}

void PropertyBlock::SetColorArray(PropertyId id, std::span<const Color> values) {
    std::vector<Vector4>& array = Entry(id).array;
    array.clear();
    for (const Color& color : values) array.push_back(color.ToVector());
}

void PropertyBlock::SetFloatArray(PropertyId id, std::span<const float> values) {
    std::vector<Vector4>& array = Entry(id).array;
    array.clear();
    for (const float value : values) array.emplace_back(value, 0, 0, 0);
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
    const PropertyValue* value = Find(id);
    return value ? value->vector : Vector4(0);
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const PropertyValue* value = Find(id);
    return value ? value->texture : nullptr;
}

std::vector<Vector4> PropertyBlock::GetVectorArray(PropertyId id) const {
    const PropertyValue* value = Find(id);
    return value ? value->array : std::vector<Vector4>();
}

const PropertyValue* PropertyBlock::Find(PropertyId id) const {
    for (const auto& entry : entries) {
        if (entry.first.hash == id.hash) return &entry.second;
    }
    return nullptr;
}

// The qualified call bypasses any override of Find, so that writes land only in this block's own
// entries. The reference lasts until the next entry is added, since the list may then move.
PropertyValue& PropertyBlock::Entry(PropertyId id) {
    if (const PropertyValue* value = PropertyBlock::Find(id)) return const_cast<PropertyValue&>(*value);
    return entries.emplace_back(id, PropertyValue()).second;
}

void PropertyBlock::ReadData(const DataValue& data, Reader& reader) {
    for (const auto& [name, value] : data.AsMap()) ReadProperty(name, value, reader);
}

void PropertyBlock::ReadProperty(const std::string& name, const DataValue& data, Reader& reader) {
    PropertyValue& value = Entry(name);
    // Text that starts with # is a colour and goes on to ReadVector; other text, or null, concerns
    // the texture. An empty list counts as a vector, not an array.
    if (data.IsNull() || (data.IsText() && !data.AsText().starts_with('#'))) {
        reader.Read(name, value.texture, data);
    } else if (data.IsList() && !data.AsList().empty() && !data.AsList().front().IsNumber()) {
        value.array.clear();
        std::ranges::transform(data.AsList(), std::back_inserter(value.array), ReadVector);
    } else {
        value.vector = ReadVector(data);
    }
}

}  // namespace Engine
