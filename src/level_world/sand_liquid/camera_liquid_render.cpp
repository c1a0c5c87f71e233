/*
 * Points a camera at a half-size texture, shows that texture on a child quad, and recolours the
 * camera's background from the theme whenever a segment is activated.
 */
#include "level_world/sand_liquid/camera_liquid_render.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "game_services/services_hub.h"
#include "game_services/themes/themes_data.h"

namespace Drennick {

using Kestro::Services::DataHub;
using Kestro::Services::ServicesHub;

void CameraLiquidRender::OnCreated() {
    effectCamera = GetComponent<Camera>();
    quadRenderer = GetComponentInChildren<MeshRenderer>(true);
    // The quad may be inactive in the scene, which is why the search above includes inactive
    // objects.
    if (quadRenderer) quadRenderer->GetObject()->SetActive(true);
    // Needs the camera and the quad, so it follows both lookups.
    RebuildRenderTexture();
    ServicesHub::Instance()->LevelService()->SegmentActivated.Add(this, &CameraLiquidRender::OnSegmentActivated);
}

void CameraLiquidRender::OnDestroyed() {
    ServicesHub::Instance()->LevelService()->SegmentActivated.Remove(this, &CameraLiquidRender::OnSegmentActivated);
}

void CameraLiquidRender::RebuildRenderTexture() {
    const Vector2 pixels = effectCamera->PixelSize();
    // The division drops the remainder: 1080 by 1921 pixels give 540 by 960.
    auto texture = std::make_shared<RenderTexture>(int(pixels.x) / 2, int(pixels.y) / 2);
    if (quadRenderer) quadRenderer->GetMaterial()->SetMainTexture(texture);
    // The pointer is moved away here, so the quad has to get its copy first.
    effectCamera->SetTargetTexture(std::move(texture));
}

void CameraLiquidRender::OnSegmentActivated(Ref<Kestro::Services::Level> level) {
    const auto theme = DataHub::Instance()->ThemesData()->GetThemeInfoByType(level->GetCurrentLevelThemeType());
    if (!theme) return;
    // With alpha at zero the multiplier changes only the colour channels.
    const Color back = theme->liquidBackColor.WithAlpha(0);
    effectCamera->SetBackgroundColor(back * backColorMultiplier);
}

}  // namespace Drennick
