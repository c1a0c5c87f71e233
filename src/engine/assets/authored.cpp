/*
 * Carries out the parts of reading, copying and writing authored values that need no template
 * type. A `Reader` walks a data map, finds the field for each name and hands its address to the
 * field's codec, which calls back into the reader for nested values. `ReadShared` and `ReadUnique`
 * decide whether data changes a held record in place or makes a new one, then let `ReadRecord`
 * fill it. Cloning and writing records go over the same field lists, found through the type
 * registry.
 */
#include "engine/assets/authored.h"

#include <fmt/format.h>

#include "engine/assets/asset_store.h"
#include "engine/assets/template_builder.h"
#include "engine/assets/type_registry.h"

namespace Engine {
namespace {

/// A new record of the type that `data` names, or else of the field's own type.
std::unique_ptr<Object> CreateRecord(const Detail::Pointee& pointee, const DataValue& data) {
    const DataValue* typeName = data.Find("$type");
    if (!typeName && !pointee.create) throw FormatError("\"$type\" must name a kind of " + TypeName(pointee.type));
    std::unique_ptr<Object> record(typeName ? Types().Named(typeName->AsText()).create() : pointee.create());
    if (!pointee.accepts(record.get())) {
        // A record from `pointee.create` is of the field's own type and is accepted, so `typeName`
        // is not null here.
        throw FormatError(typeName->AsText() + " is not a kind of " + TypeName(pointee.type));
    }
    return record;
}

void ReadRecord(Object& record, const Detail::Pointee& pointee, const DataValue& data, Reader& reader) {
    // A record of exactly the field's type can be read by the pointee's own function, which needs
    // no registration. A derived one needs the registry, or its added fields would be unknown.
    const auto read = typeid(record) == pointee.type && pointee.read ? pointee.read : Types().Of(record).read;
    auto* asset = dynamic_cast<Asset*>(&record);
    // The base comes first so that the fields stated here win. `OnLoaded` runs after both, since
    // `ReadIncluded` does not call it.
    if (const DataValue* base = data.Find("$include"); base && asset) Assets().ReadIncluded(*asset, base->AsText());
    read(record, data, reader);
    if (asset) asset->OnLoaded();
}

/// An override changes the record in place, unless it names a type or the record is a file's.
bool CanOverride(const Object* held, const DataValue& data) {
    // An asset with a path may be held by others as well, so its fields must not be written
    // through one user.
    const auto* asset = dynamic_cast<const Asset*>(held);
    return held && data.IsMap() && !data.Find("$type") && !data.Find("$include") &&
           (!asset || asset->AssetPath().empty());
}

}  // namespace

const Field* FieldList::Find(std::string_view name) const {
    // The base's fields come first in the list, so a search from the back lets a derived field
    // hide a base's field of the same name.
    const auto found = std::find_if(fields.rbegin(), fields.rend(), [&](const Field& f) { return f.name == name; });
    return found == fields.rend() ? nullptr : &*found;
}

// The trail is left as it is when reading throws, so that `Where` can tell the place.
void Reader::ReadField(const Field& field, const DataValue& data) {
    trail.emplace_back(field.name);
    field.codec->read(field.address, data, *this);
    trail.pop_back();
}

void Reader::ReadFields(const FieldList& list, const DataValue& data) {
    for (const auto& [name, value] : data.AsMap()) {
        if (const Field* field = list.Find(name)) {
            ReadField(*field, value);
        } else if (name != "$type" && name != "$include" && !ignoresUnknownFields) {
            throw FormatError("unknown field \"" + name + "\"");
        }
    }
}

Object& Reader::Resolve(const std::string& path, Accepts accepts) {
    if (!path.starts_with('@')) throw FormatError("expected \"@\" and a template's path, not \"" + path + "\"");
    // `LoadTemplate` holds a root before its fields are read, so two templates may name each
    // other; the one found here may still be half read.
    const Ref<SceneObject> root = Assets().LoadTemplate(path.substr(1));
    if (!root) throw FormatError("there is no template \"" + path.substr(1) + "\"");
    return PickOn(*root, accepts);
}

std::string Reader::Where() const {
    return fmt::format("{}", fmt::join(trail, "."));
}

namespace Detail {

void ReadFloats(std::span<float> values, const DataValue& data) {
    if (data.IsNumber()) {
        std::ranges::fill(values, data.AsFloat());
        return;
    }
    const DataValue::List& list = data.AsList();
    // A pair is enough for three values, and the third then keeps what the caller put there.
    const bool omitsZ = values.size() == 3 && list.size() == 2;
    if (list.size() != values.size() && !omitsZ) throw FormatError(fmt::format("expected {} numbers", values.size()));
    std::ranges::transform(list, values.begin(), &DataValue::AsFloat);
}

DataValue WriteFloats(std::span<const float> values) {
    return DataValue::List(values.begin(), values.end());
}

Color ReadColor(const DataValue& data) {
    if (data.IsText()) {
        if (const std::optional<Color> color = Color::Parse(data.AsText())) return *color;
        throw FormatError("expected \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + data.AsText() + "\"");
    }
    Vector4 channels(1);
    // Three numbers fill only the first three channels and leave the fourth at its starting value;
    // any other count but four throws.
    ReadFloats({&channels.x, data.AsList().size() == 3 ? 3u : 4u}, data);
    return Color::FromVector(channels);
}

std::int64_t ReadEnum(const EnumTable& table, const DataValue& data) {
    if (data.IsInteger()) return data.AsInteger();
    if (const std::optional<std::int64_t> value = table.ValueOf(data.AsText())) return *value;
    // Map keys arrive as text even when they stand for a number, so a key "3" is parsed here,
    // after the table has been tried for a name.
    const DataValue number =
        ReadKey(data.AsText(), data.AsText().find_first_not_of("-0123456789") == std::string::npos);
    if (number.IsInteger()) return number.AsInteger();
    throw FormatError(fmt::format("\"{}\" is not a {}", data.AsText(), table.typeName));
}

DataValue ReadKey(const std::string& key, bool isNumber) {
    return isNumber ? DataValue::Parse(key) : DataValue(key);
}

void CopyFields(const FieldList& to, const FieldList& from, const Remap& remap) {
    for (std::size_t i = 0; i < to.fields.size(); ++i) {
        // Fields are paired by position, so both lists must come from the same type.
        to.fields[i].codec->copy(to.fields[i].address, from.fields[i].address, remap);
    }
}

DataValue WriteFields(const FieldList& list) {
    DataValue::Map map;
    for (const Field& field : list.fields) map.Set(std::string(field.name), field.codec->write(field.address));
    return map;
}

std::shared_ptr<Object> ReadShared(std::shared_ptr<Object> held, const Pointee& pointee, const DataValue& data,
                                   Reader& reader) {
    if (data.IsText()) {
        // Text names an asset by its path, which replaces the held record instead of changing it.
        if (auto asset = Assets().Load(data.AsText(), pointee.type, pointee.accepts)) return asset;
        throw FormatError("there is no " + TypeName(pointee.type) + " \"" + data.AsText() + "\"");
    }
    if (!CanOverride(held.get(), data)) held = CreateRecord(pointee, data);
    ReadRecord(*held, pointee, data, reader);
    return held;
}

std::unique_ptr<Object> ReadUnique(std::unique_ptr<Object> held, const Pointee& pointee, const DataValue& data,
                                   Reader& reader) {
    if (!CanOverride(held.get(), data)) held = CreateRecord(pointee, data);
    ReadRecord(*held, pointee, data, reader);
    return held;
}

std::unique_ptr<Object> CloneRecord(const Object& original, const Remap& remap) {
    const TypeInfo& type = Types().Of(original);
    // The copy has the original's real type, not that of the pointer that holds it. Members that
    // are not authored keep what `create` gave them.
    std::unique_ptr<Object> copy(type.create());
    CopyFields(type.fields(*copy), type.fields(original), remap);
    return copy;
}

DataValue WriteRecord(const Object& record) {
    const TypeInfo& type = Types().Of(record);
    const DataValue fields = WriteFields(type.fields(record));
    // The type is stored so that reading can make the same kind of record again, even through a
    // pointer to a base.
    DataValue::Map map{{"$type", type.name}};
    for (const auto& [name, value] : fields.AsMap()) map.Set(name, value);
    return map;
}

void Decode(void* value, const Codec& codec, const DataValue& data, bool ignoresUnknownFields) {
    Reader reader;
    reader.ignoresUnknownFields = ignoresUnknownFields;
    try {
        codec.read(value, data, reader);
    } catch (const FormatError& error) {
        // With no trail there is no field to name, so the error goes on unchanged.
        if (reader.Where().empty()) throw;
        throw FormatError(reader.Where() + ": " + error.what());
    }
}

}  // namespace Detail
}  // namespace Engine
