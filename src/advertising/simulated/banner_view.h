#pragma once

#include "advertising/simulated/advertising_editor_settings.h"

namespace Engine {
class Text;
}

namespace Modules::Advertising {

enum class DeviceOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The simulated banner, placed as it would be on the device of its settings.
class BannerView : public Component {
public:
    static constexpr const char* bannerDescription = "BANNER: {0}";

    /// The banner's anchor, offset and size.
    static RectLayout GetBannerSettings(const CustomBannerSettings& settings, DeviceOrientation orientation);
    static int GetBannerSizeMultiplier(int dpi) { return Mathf::RoundToInt(dpi / 160.0f); }
    static Vector2 GetNotchAreaSizeShift(const CustomBannerSettings& settings, DeviceOrientation orientation);

    void Show(const CustomBannerSettings& bannerSettings, const std::string& placement);
    void Hide() { GetObject()->SetActive(false); }

private:
    Ref<RectTransform> viewRect;
    Ref<Text> viewText;

    AUTHORED_FIELDS(BannerView, Component, viewRect, viewText);
};

}  // namespace Modules::Advertising
