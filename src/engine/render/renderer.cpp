/*
 * Looks after a renderer's materials and tells listeners when it comes into or goes out of view.
 * Empty material slots are filled with the default on first use, and a shared material is copied
 * once its renderer asks for one of its own. The list of own materials records which need no
 * further copy.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace Engine {

void MaterialList::ReadData(const DataValue& data, Reader& reader) {
    if (data.IsList()) return Detail::ReadValue(items, data, reader);
    // A single material replaces only the first slot; further slots keep what they had.
    if (items.empty()) items.emplace_back();
    Detail::ReadValue(items.front(), data, reader);
}

const std::vector<std::shared_ptr<Material>>& Renderer::SharedMaterials() const {
    if (material.items.empty()) material.items.emplace_back();
    for (std::shared_ptr<Material>& item : material.items) {
        if (!item) item = Material::Require(DefaultMaterialPath());
    }
    return material.items;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (material.items.empty()) material.items.emplace_back();
    material.items.front() = std::move(value);
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    for (std::size_t slot = 0; slot < SharedMaterials().size(); ++slot) OwnMaterial(slot);
    return material.items;
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    std::erase(ownMaterials, nullptr);
    // A material set here counts as the renderer's own, so GetMaterial will not copy it. Its
    // pointer must be taken before the move below.
    ownMaterials.emplace_back(value.get());
    SetSharedMaterial(std::move(value));
}

const std::shared_ptr<Material>& Renderer::OwnMaterial(std::size_t slot) {
    // SharedMaterials fills empty slots first, so there is something to copy, and `at` throws for
    // a slot out of range.
    const Ref<Material> held = SharedMaterials().at(slot).get();
    if (std::ranges::find(ownMaterials, held) == ownMaterials.end()) {
        material.items[slot] = held->Copy();
        ownMaterials.emplace_back(material.items[slot].get());
    }
    return material.items[slot];
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    return std::ranges::any_of(Camera::All(), [&](const Ref<Camera>& camera) {
        return camera->CullingMask().Contains(sceneObject->Layer()) &&
               IsInViewVolume(camera->ViewProjectionMatrix(), GetBounds());
    });
}

bool Renderer::IsInView(const DrawList& list) const {
    const std::shared_ptr<Shader>& shader = SharedMaterials().front()->GetShader();
    // Bounds say nothing about where a shader moves the vertices, so such a renderer is not
    // culled.
    if (shader && shader->MovesVertices()) return true;
    // A little wider than the view, for ink and shadows that reach in from outside.
    const Matrix4 margin = Trs({}, {}, {0.92f, 0.95f, 1});
    // Shrinking x by 0.92 after projection accepts points out to 1 / 0.92, about 1.087 times the
    // half width of the view.
    return IsInViewVolume(margin * list.Projection() * list.View(), GetBounds());
}

void Renderer::OnStarted() {
    if (!GetComponent<ScreenListener>()) return;
    Runtime::Current().Phase(FramePhase::BeforeDraw).Add(this, &Renderer::RefreshVisibility);
}

void Renderer::OnDeactivated() {
    Drawable::OnDeactivated();
    if (wasVisible) RefreshVisibility();
}

void Renderer::RefreshVisibility() {
    const bool visible = IsVisible();
    // The new state is stored before anyone is told, so a listener that leads back here causes no
    // second round.
    if (std::exchange(wasVisible, visible) == visible) return;
    for (const Ref<ScreenListener>& listener : GetComponents<ScreenListener>()) {
        if (!listener) continue;
        Guarded(listener.GetObjectBase(),
                [&] { visible ? listener->OnShownOnScreen() : listener->OnHiddenFromScreen(); });
    }
}

}  // namespace Engine
