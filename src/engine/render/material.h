#pragma once

#include "engine/render/shader.h"

namespace Engine {

/// A shader with values for its parameters. What it does not set reads as the shader's default.
class Material : public Asset, public PropertyBlock {
public:
    static constexpr PropertyId mainTextureId{"_MainTex"};
    static constexpr PropertyId colorId{"_Color"};

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

    /// The shared material at `path`; throws `ContentError` when there is none.
    static std::shared_ptr<Material> Require(const std::string& path);

    std::shared_ptr<Material> Copy() const;
    const std::shared_ptr<Shader>& GetShader() const { return shader; }

    std::shared_ptr<Texture> MainTexture() const { return GetTexture(mainTextureId); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(mainTextureId, std::move(texture)); }

    /// A keyword is a macro that the shader is compiled with.
    const std::set<std::string>& Keywords() const { return keywords; }
    void EnableKeyword(const std::string& keyword) { keywords.insert(keyword); }
    void DisableAllKeywords() { keywords.clear(); }

    RenderState StateOfPass(int pass) const;
    const PropertyValue* Find(PropertyId id) const override;

    void ReadData(const DataValue& data, Reader& reader);

private:
    std::shared_ptr<Shader> shader;
    std::set<std::string> keywords;
    std::optional<RenderState> firstPassState;

    AUTHORED_FIELDS(Material, Asset);
};

}  // namespace Engine
