#pragma once

#include "engine/engine.h"

namespace Engine {
class Texture;
}

namespace Modules::General {

/// Gives the loader the picture that the phone shows at launch, so that the change between the two is not seen.
class ISplashHelper {
public:
    virtual ~ISplashHelper() = default;

    /// In screen pixels; zero until a splash has been loaded.
    virtual Vector2 SplashSize() = 0;
    /// A new texture each time; nothing when the picture cannot be read.
    virtual std::shared_ptr<Texture> LoadSplash() = 0;
    virtual void UnloadSplash(const std::shared_ptr<Texture>& texture) = 0;
};

/// Reads the splash from the app's package.
class SplashHelperAndroid : public ISplashHelper {
public:
    Vector2 SplashSize() override { return splashSize; }
    std::shared_ptr<Texture> LoadSplash() override;
    /// The texture goes with its last user.
    void UnloadSplash(const std::shared_ptr<Texture>&) override {}

private:
    Vector2 splashSize{0};
};

/// For platforms without a splash: nothing is supported.
class SplashHelperDummy : public ISplashHelper {
public:
    Vector2 SplashSize() override { throw NotSupportedError(""); }
    std::shared_ptr<Texture> LoadSplash() override { throw NotSupportedError(""); }
    void UnloadSplash(const std::shared_ptr<Texture>&) override { throw NotSupportedError(""); }
};

/// Forwards to this platform's helper.
class SplashHelper : public ISplashHelper {
public:
    Vector2 SplashSize() override { return SplashHelperImplementor().SplashSize(); }
    std::shared_ptr<Texture> LoadSplash() override { return SplashHelperImplementor().LoadSplash(); }
    void UnloadSplash(const std::shared_ptr<Texture>& texture) override {
        SplashHelperImplementor().UnloadSplash(texture);
    }

private:
    ISplashHelper& SplashHelperImplementor();

    std::unique_ptr<ISplashHelper> splashHelperImplementor;
};

namespace SplashHelperUtility {

/// Type 0 only shrinks the picture to fit the screen, 1 scales it to fit, and 2 to fill.
Vector2 CalculateSplashSize(Vector2 textureSize, int splashType = 0);

}  // namespace SplashHelperUtility
}  // namespace Modules::General
