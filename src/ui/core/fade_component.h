#pragma once

#include "engine/engine.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Modules::UiKit {

/// A full-screen image that fades in and out, and catches touches meanwhile.
class FadeComponent : public Behaviour {
public:
    virtual void FadeIn(Callback<> callback) { DoFade(1, fadeInCurve, std::move(callback)); }
    virtual void FadeOut(Callback<> callback) { DoFade(0, fadeOutCurve, std::move(callback)); }

protected:
    void OnStarted() override;
    /// Completes a running fade first, so that its callback still runs.
    virtual void DoFade(float value, const Curve& curve, Callback<> callback);

    Ref<Image> image;

private:
    Curve fadeInCurve;
    Curve fadeOutCurve;
    float duration = 0;

    AUTHORED_FIELDS(FadeComponent, Behaviour, image, fadeInCurve, fadeOutCurve, duration);
};

}  // namespace Modules::UiKit
