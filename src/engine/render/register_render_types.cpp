/*
 * Registers the rendering types with the type registry, along with the loaders that turn content
 * files into shaders, textures and sprites.
 */
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model/recipe.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {
namespace {

std::filesystem::path InContent(const std::filesystem::path& file) {
    return file.lexically_relative(Assets().Root());
}

std::shared_ptr<Asset> LoadSprite(const std::filesystem::path& file) {
    // Dropping the extension turns the file's path into the name its texture is loaded by, such as
    // ui/icon for ui/icon.png.
    return std::make_shared<Sprite>(Assets().Load<Texture>(InContent(file).replace_extension()));
}

std::shared_ptr<Asset> LoadShader(const std::filesystem::path& file) {
    return std::make_shared<Shader>(Assets().ReadFile(InContent(file)).value());
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, MeshRenderer, SpriteRenderer, LineRenderer, TrailRenderer, Material, Palette, SortingLayers>();
    types.AddAs<Mesh>("Model");
    types.AddLoader<Shader>(".glsl", LoadShader);
    // Each image extension gets two loaders, one for each type of asset.
    for (const char* extension : {".svg", ".png"}) {
        types.AddLoader<Texture>(extension, Texture::FromFile);
        types.AddLoader<Sprite>(extension, LoadSprite);
    }
}

}  // namespace Engine
