/*
 * A list of shader parameters keyed by hashed names, with typed setters and getters over one
 * common value type. Floats, ints and colours all pass through SetVector and GetVector, so they
 * share one slot per name. Reads go through the virtual Find, while writes, IsEmpty, Clear and
 * HasSameValues touch only the block's own entries.
 */
#pragma once

#include "engine/engine.h"

namespace Engine {

class Texture;

/// The name of a shader parameter, hashed: `static constexpr PropertyId ColorId{"_Color"};`, or just the text.
struct PropertyId {
    constexpr PropertyId(std::string_view name) {
        // The cast gives letters above 127 the same hash whether or not char is signed.
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    // The text is not kept, so names with equal hashes are one parameter.
    bool operator==(const PropertyId&) const = default;

    std::uint32_t hash = 2166136261u;
};

/// The value of a shader parameter. Single numbers are kept in x.
struct PropertyValue {
    // Textures compare by pointer, not by content.
    bool operator==(const PropertyValue&) const = default;

    // The three fields are independent: setting one leaves the others as they were.
    Vector4 vector{0};
    std::vector<Vector4> array;
    std::shared_ptr<Texture> texture;
};

/// Shader parameters by name. One that is not set reads as zero.
class PropertyBlock {
public:
    PropertyBlock() = default;
    PropertyBlock(const PropertyBlock&) = default;
    PropertyBlock& operator=(const PropertyBlock&) = default;
    virtual ~PropertyBlock() = default;

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    // Held as a float, so whole numbers are exact up to 16777216; GetInt cuts off any fraction.
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    void SetVector(PropertyId id, Vector4 value) { Entry(id).vector = value; }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Entry(id).texture = std::move(value); }
    void SetVectorArray(PropertyId id, std::span<const Vector4> values);
    void SetColorArray(PropertyId id, std::span<const Color> values);
    void SetFloatArray(PropertyId id, std::span<const float> values);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    Color GetColor(PropertyId id) const { return Color::FromVector(GetVector(id)); }
    Vector4 GetVector(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    std::vector<Vector4> GetVectorArray(PropertyId id) const;

    virtual const PropertyValue* Find(PropertyId id) const;
    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    bool IsEmpty() const { return entries.empty(); }
    void Clear() { entries.clear(); }
    // Order matters: the same values first set in a different order compare as different.
    bool HasSameValues(const PropertyBlock& other) const { return entries == other.entries; }

    void ReadData(const DataValue& data, Reader& reader);

protected:
    void ReadProperty(const std::string& name, const DataValue& data, Reader& reader);

private:
    PropertyValue& Entry(PropertyId id);

    std::vector<std::pair<PropertyId, PropertyValue>> entries;
};

}  // namespace Engine
