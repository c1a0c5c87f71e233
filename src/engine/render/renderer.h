#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Engine {

/// For a component beside a renderer: hears when some camera begins to see it, and when none does any more.
class ScreenListener {
public:
    virtual ~ScreenListener() = default;
    virtual void OnShownOnScreen() {}
    virtual void OnHiddenFromScreen() {}
};

/// In data: one material, or a list of them.
struct MaterialList {
    void ReadData(const DataValue& data, Reader& reader);

    std::vector<std::shared_ptr<Material>> items;
};

/// A drawable with materials, a property block and bounds.
class Renderer : public Drawable {
public:
    /// Changing a shared material changes all its users. There is always one at least.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const;
    std::shared_ptr<Material> SharedMaterial() const { return SharedMaterials().front(); }
    void SetSharedMaterial(std::shared_ptr<Material> value);

    /// This renderer's own materials: shared ones are replaced by copies first.
    const std::vector<std::shared_ptr<Material>>& Materials();
    std::shared_ptr<Material> GetMaterial() { return OwnMaterial(0); }
    void SetMaterial(std::shared_ptr<Material> value);

    /// Overrides parameters of all its materials, and survives a change of material.
    PropertyBlock& Properties() { return properties; }
    const PropertyBlock& GetPropertyBlock() const { return properties; }
    void SetPropertyBlock(const PropertyBlock& block) { properties = block; }

    /// In the world.
    virtual Bounds GetBounds() const = 0;
    /// Whether a camera has it in view now.
    bool IsVisible() const;

protected:
    virtual const char* DefaultMaterialPath() const { return "Materials/Sprite"; }
    bool IsInView(const DrawList& list) const;

    void OnStarted() override;
    void OnDeactivated() override;

private:
    const std::shared_ptr<Material>& OwnMaterial(std::size_t slot);
    void RefreshVisibility();

    mutable MaterialList material;
    std::vector<Ref<Material>> ownMaterials;
    PropertyBlock properties;
    bool wasVisible = false;

    AUTHORED_FIELDS(Renderer, Drawable, material, properties);
};

}  // namespace Engine
