/*
 * Draws a gradient behind the scene through a command buffer attached to the camera. The buffer
 * holds one full-screen quad, drawn either with the gradient itself or with a texture into which
 * the gradient was baked. Changes set a dirty flag, and the next frame refills the buffer, updates
 * the material and, if asked to, bakes again. Activation attaches the buffer and takes over the
 * camera's clear flags, and deactivation undoes both.
 */
#include "builder/cameras/gradient_background.h"

#include "framework/logging/custom_debug.h"

namespace Modules::UiKit::Builder {

namespace {

constexpr int gradientPass = 0;
constexpr int bakedPass = 1;

const char* KeywordOf(GradientType gradientType) {
    static constexpr std::array keywords{"HORIZONTAL_GRADIENT", "VERTICAL_GRADIENT", "RADIAL_FIT_GRADIENT",
                                         "RADIAL_ASPECT_WIDTH_GRADIENT", "RADIAL_ASPECT_HEIGHT_GRADIENT"};
    // The value serves as the index, so the list must keep the order of the enum. A negative value
    // becomes a huge index and is refused too.
    const auto index = static_cast<std::size_t>(gradientType);
    if (index >= keywords.size()) throw OutOfRangeError("gradientType");
    return keywords[index];
}

std::shared_ptr<Mesh> MakeClipSpaceQuad() {
    MeshData data;
    // Corners at -1 and 1 span clip space from edge to edge, so the draws pass an identity matrix
    // and the mesh suits every screen size.
    data.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    data.subMeshes = {{0, 1, 2, 0, 2, 3}};
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace

void GradientBackground::OnCreated() {
    camera = GetComponent<Camera>();
    commandBuffer = std::make_shared<CommandBuffer>("Background gradient");
    quad = MakeClipSpaceQuad();
    gradientMaterial = std::make_shared<Material>(gradientShader);
    // A second material on the same shader, as the baked pass reads the texture that the first one
    // fills.
    bakedMaterial = std::make_shared<Material>(gradientShader);
    FillCommandBuffer();
    screenSize = Screen::Size();
}

void GradientBackground::OnActivated() {
    if (!wasReset) ApplyDefaults();
    // Read before it is overwritten, so that OnDeactivated can put it back.
    clearFlagsBefore = camera->ClearFlags();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    SetDirty();
    // An activation late in a frame is drawn before the next refresh.
    UpdateMaterial();
    camera->AddCommandBuffer(commandBuffer);
}

void GradientBackground::OnDeactivated() {
    // The camera may be gone already when both are torn down together.
    if (!camera) return;
    camera->RemoveCommandBuffer(commandBuffer);
    camera->SetClearFlags(clearFlagsBefore);
}

void GradientBackground::ApplyDefaults() {
    wasReset = true;
    GradientType = Builder::GradientType::RadialAspectFitWidth;
    Gradient = Engine::Gradient({{0, {0.9f, 0.9f, 0.9f, 1}}, {1, {0.7f, 0.7f, 0.7f, 1}}});
}

void GradientBackground::OnFrame() {
    // Forces one extra bake once two frames have passed. The exchange runs last, so the flag is
    // not used up before the other conditions hold.
    if (UseBakedRenderTexture && Time::FrameCount() >= 2 && !std::exchange(wasRefreshForced, true)) SetDirty();
    if (isDirty) return Refresh();
    // Only the baked texture has a size in pixels. A resize during a dirty frame is not lost:
    // screenSize is still the old one on the next frame.
    if (!UseBakedRenderTexture || screenSize == Screen::Size()) return;
    screenSize = Screen::Size();
    // RebakeRenderTexture keeps an existing texture, so it must be dropped to get one of the new
    // size.
    bakedTexture = nullptr;
    Refresh();
}

void GradientBackground::Refresh() {
    isDirty = false;
    FillCommandBuffer();
    // Comes before the bake, which draws with this material.
    UpdateMaterial();
    if (UseBakedRenderTexture) RebakeRenderTexture();
}

void GradientBackground::FillCommandBuffer() {
    // The same buffer is refilled, so it can stay attached to the camera.
    commandBuffer->Clear();
    if (UseBakedRenderTexture) return commandBuffer->DrawMesh(quad, Matrix4(1), bakedMaterial, 0, bakedPass);
    commandBuffer->DrawMesh(quad, Matrix4(1), gradientMaterial, 0, gradientPass);
}

void GradientBackground::UpdateMaterial() {
    std::vector<GradientKey> keys = Gradient.Keys();
    if (keys.size() > MaximumColors) {
        General::CustomDebug::LogWarning(fmt::format("A background gradient uses only {} colours", MaximumColors),
                                         this);
    }
    // Guarantees a count of at least 1, without which count - 1 below would wrap around.
    if (keys.empty()) keys.push_back({0, Color::White()});
    const std::size_t count = std::min(keys.size(), MaximumColors);
    std::array<Color, MaximumColors> colors;
    std::array<float, MaximumColors> times;
    for (std::size_t i = 0; i < MaximumColors; ++i) {
        // Unused slots repeat the last colour at time 1. Two keys fill slots 0 and 1, and from
        // slot 2 on each holds the second key's colour.
        colors[i] = keys[std::min(i, count - 1)].color;
        times[i] = i < count ? keys[i].time : 1;
    }

    Material& material = *gradientMaterial;
    material.SetColorArray("_GradientColors", colors);
    material.SetFloatArray("_GradientTimes", times);
    material.SetInt("_GradientColorsSize", static_cast<int>(count));
    material.SetFloat("_ScreenRatioWidthDividedByHeight", camera->Aspect());
    material.SetFloat("_ScreenRatioHeightDividedByWidth", 1 / camera->Aspect());
    material.SetVector("_GradientOrigin", {RadialOriginX, RadialOriginY, 0, 0});
    material.SetInt("_InvertDirection", InvertDirection);
    // Keywords add up, so the one for the previous type has to go first.
    material.DisableAllKeywords();
    material.EnableKeyword(KeywordOf(GradientType));
}

void GradientBackground::RebakeRenderTexture() {
    if (!bakedTexture) bakedTexture = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
    bakedMaterial->SetMainTexture(bakedTexture);
    CommandBuffer bake("Bake Render Texture");
    bake.DrawMesh(quad, Matrix4(1), gradientMaterial, 0, gradientPass);
    // Runs at once, outside the camera's rendering. The camera's own buffer then just draws the
    // finished texture.
    bake.Execute(bakedTexture);
}

}  // namespace Modules::UiKit::Builder
