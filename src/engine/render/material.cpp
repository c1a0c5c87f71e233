/*
 * Layers a material's own settings over those of its shader: property lookups and the first pass's
 * render state use the material's value where it has one and the shader's otherwise. Reading data
 * fills both layers, and needs the shader first.
 */
#include "engine/render/material.h"

namespace Engine {

std::shared_ptr<Material> Material::Require(const std::string& path) {
    if (auto material = Assets().Load<Material>(path)) return material;
    throw ContentError("there is no material \"" + path + "\"");
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(*this);
    // The copy shares the shader but is no longer the asset at that path.
    copy->SetAssetPath("");
    return copy;
}

RenderState Material::StateOfPass(int pass) const {
    return pass == 0 && firstPassState ? *firstPassState : shader->Passes().at(pass).state;
}

const PropertyValue* Material::Find(PropertyId id) const {
    if (const PropertyValue* value = PropertyBlock::Find(id)) return value;
    return shader ? shader->Defaults().Find(id) : nullptr;
}

void Material::ReadData(const DataValue& data, Reader& reader) {
    // Read ahead of the loop, whatever the order of the keys, because StateOfPass needs the
    // shader.
    if (const DataValue* path = data.Find("shader")) reader.Read("shader", shader, *path);
    if (!shader) throw FormatError("a material needs a \"shader\" or an \"$include\"");
    for (const auto& [name, value] : data.AsMap()) {
        if (name == "shader" || name.starts_with('$')) continue;
        if (name == "keywords") {
            const auto names = Decode<std::vector<std::string>>(value);
            keywords = {names.begin(), names.end()};
        } else if (name.starts_with('_')) {
            ReadProperty(name, value, reader);
        } else {
            // The first such key starts from the shader's state; later ones get the override back,
            // so their changes add up.
            firstPassState = StateOfPass(0);
            firstPassState->Set(name, value.IsText() ? value.AsText() : value.Dump());
        }
    }
}

}  // namespace Engine
