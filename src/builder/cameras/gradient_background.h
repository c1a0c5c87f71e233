#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Modules::UiKit::Builder {

enum class GradientType {
    Horizontal = 0,
    Vertical = 1,
    Radial = 2,
    RadialAspectFitWidth = 3,
    RadialAspectFitHeight = 4
};
ENUM_NAMES(GradientType, Horizontal, Vertical, Radial, RadialAspectFitWidth, RadialAspectFitHeight);

/// Fills its camera's background with a gradient, drawn live or from a texture that is baked once.
/// The public fields show at the next refresh: after an activation, or after `SetDirty`.
class GradientBackground : public Behaviour {
public:
    static constexpr std::size_t MaximumColors = 6;

    void SetDirty() { isDirty = true; }
    void RebakeRenderTexture();
    const std::shared_ptr<Material>& GradientMaterial() const { return gradientMaterial; }

    Engine::Gradient Gradient;
    Builder::GradientType GradientType = Builder::GradientType::Horizontal;
    bool InvertDirection = false;
    float RadialOriginX = 0;
    float RadialOriginY = 0;
    bool UseBakedRenderTexture = false;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void ApplyDefaults();
    void Refresh();
    void FillCommandBuffer();
    void UpdateMaterial();

    std::shared_ptr<Shader> gradientShader;
    bool wasReset = false;  ///< Until this is set, activation replaces the gradient and its type by the defaults.
    Ref<Camera> camera;
    CameraClearFlags clearFlagsBefore = CameraClearFlags::SolidColor;
    std::shared_ptr<CommandBuffer> commandBuffer;
    std::shared_ptr<Mesh> quad;
    std::shared_ptr<Material> gradientMaterial;
    std::shared_ptr<Material> bakedMaterial;
    std::shared_ptr<RenderTexture> bakedTexture;
    Vector2 screenSize{0};
    bool isDirty = false;
    bool wasRefreshForced = false;

    AUTHORED_FIELDS(GradientBackground, Behaviour, gradientShader, Gradient, GradientType, InvertDirection,
                    RadialOriginX, RadialOriginY, UseBakedRenderTexture, wasReset);
};

}  // namespace Modules::UiKit::Builder
