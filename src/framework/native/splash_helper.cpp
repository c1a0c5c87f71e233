/*
 * Reads the launch picture, asks the plug-in for the splash mode and works out the size at which
 * to show it. The forwarding helper creates the Android one on first use and keeps it, so the size
 * that a load stores is there for later calls.
 */
#include "framework/native/splash_helper.h"

#include "engine/render/texture.h"
#include "framework/assets/path_utils.h"
#include "framework/native/zo_android_java_singletone.h"
#include "platform/native/plugins.h"

namespace Modules::General {
namespace {

constexpr const char* GetMetaDataMethodName = "UtilitiesGetMetaDataInt";
constexpr const char* SplashMetaDataKey = Platform::splashModeKey;

std::shared_ptr<Texture> ReadPicture(const std::string& file) {
    try {
        return Texture::FromFile(file);
    } catch (const Error&) {
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<Texture> SplashHelperAndroid::LoadSplash() {
    const auto texture =
        ReadPicture(PathUtils::RemoveLastPathComponent(PathUtils::GetDataRoot()) + Platform::splashFile);
    // Leaves before the plug-in is asked, so a failed read keeps the earlier `splashSize`.
    if (!texture) return nullptr;
    texture->SetRepeats(false);
    const int mode = ZoAndroidJavaSingletone<Utilities>::CallStatic<int>(GetMetaDataMethodName, {SplashMetaDataKey});
    splashSize = SplashHelperUtility::CalculateSplashSize(texture->Size(), mode);
    return texture;
}

ISplashHelper& SplashHelper::SplashHelperImplementor() {
    if (!splashHelperImplementor) splashHelperImplementor = std::make_unique<SplashHelperAndroid>();
    return *splashHelperImplementor;
}

Vector2 SplashHelperUtility::CalculateSplashSize(Vector2 textureSize, int splashType) {
    // Dividing by the larger ratio fits the picture in, by the smaller one fills the screen. A
    // 500x250 picture on a 1000x1000 screen has ratios 0.5 and 0.25: type 0 keeps 500x250, type 1
    // gives 1000x500 and type 2 gives 2000x1000.
    const Vector2 ratios = textureSize / Screen::Size();
    if (splashType == 0) return textureSize / std::max({ratios.x, ratios.y, 1.0f});
    if (splashType == 1) return textureSize / std::max(ratios.x, ratios.y);
    if (splashType == 2) return textureSize / std::min(ratios.x, ratios.y);
    throw NotSupportedError(fmt::format("Splash type with value {0} not implemented!", splashType));
}

}  // namespace Modules::General
