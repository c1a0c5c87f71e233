/*
 * Computes where the simulated banner sits and shows it there. Show picks an orientation from the
 * screen's aspect, and GetBannerSettings turns points into scaled units and moves the banner
 * inward from its anchor, past the notch and home button areas.
 */
#include "advertising/simulated/banner_view.h"

#include "engine/ui/text/text.h"

namespace Modules::Advertising {
namespace {

// Both in the order of their enumerations; sizes are in points.
constexpr Vector2 standardSizes[] = {{320, 50}, {300, 250}, {728, 90}, {160, 600}};
// x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
constexpr Vector2 anchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}};

Vector2 AnchorOf(const CustomBannerSettings& settings) {
    return anchors[static_cast<int>(settings.position)];
}

}  // namespace

RectLayout BannerView::GetBannerSettings(const CustomBannerSettings& settings, DeviceOrientation orientation) {
    const bool isCustom = settings.sizeType == BannerSizeType::BannerType_Custom;
    const Vector2 points = isCustom ? settings.customBannerSize : standardSizes[static_cast<int>(settings.sizeType)];
    const Vector2 size = points * static_cast<float>(GetBannerSizeMultiplier(settings.CurrentDeviceDPI()));
    const Vector2 anchor = AnchorOf(settings);

    // Moves the rect inward by half its size on each anchored side. With the defaults, 463 dpi
    // gives a multiplier of 3, so 320x50 becomes 960x150; at the bottom, y is 75 plus 44 for the
    // home button area, 119. At the top in portrait it is -75 - 63 = -138.
    Vector2 offset = (Vector2(0.5f) - anchor) * size + GetNotchAreaSizeShift(settings, orientation);
    if (anchor.y == 0) offset.y += settings.HomeButtonAreaSize();
    return {.anchorMin = anchor, .anchorMax = anchor, .position = offset, .size = size};
}

Vector2 BannerView::GetNotchAreaSizeShift(const CustomBannerSettings& settings, DeviceOrientation orientation) {
    const Vector2 anchor = AnchorOf(settings);
    const float notch = settings.NotchAreaSize();
    // Only a banner anchored to the notch's side moves, so the centred Top and Bottom positions
    // never shift in landscape.
    if (orientation == DeviceOrientation::Portrait && anchor.y == 1) return {0, -notch};
    if (orientation == DeviceOrientation::PortraitUpsideDown && anchor.y == 0) return {0, notch};
    if (orientation == DeviceOrientation::LandscapeLeft && anchor.x == 1) return {-notch, 0};
    if (orientation == DeviceOrientation::LandscapeRight && anchor.x == 0) return {notch, 0};
    return {0, 0};
}

void BannerView::Show(const CustomBannerSettings& bannerSettings, const std::string& placement) {
    // A square screen counts as portrait.
    const auto orientation = Screen::Aspect() > 1 ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
    viewRect->SetLayout(GetBannerSettings(bannerSettings, orientation));
    viewText->SetText(fmt::format(bannerDescription, placement));
    GetObject()->SetActive(true);
}

}  // namespace Modules::Advertising
