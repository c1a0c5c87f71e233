#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"
#include "framework/native/splash_helper.h"

namespace Modules::UiKit {

/// The splash picture over a backdrop, from launch until the services have started. It is no screen of the UI manager.
class LoaderScreen : public Behaviour {
public:
    virtual void Show();
    virtual void Hide();

    Event<> OnLoaderHide;

protected:
    virtual General::ISplashHelper& SplashHelper() { return splashHelper; }
    virtual Sequence CreateShowSequence();
    void OnDestroyed() override;
    virtual void OnComplete();

private:
    Tween FadeTo(const Ref<Graphic>& graphic, float alpha, float duration);

    Ref<RawImage> loaderImage;
    Ref<RawImage> backImage;
    Ref<Image> spinner;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    Curve fadeCurve;
    Ref<LayoutElement> loaderLayoutElement;  ///< Sized in pixels, as is the next.
    Ref<LayoutElement> backLayoutElement;
    float scaleMultiplier = 1.5f;
    float scaleDuration = 10;
    bool hideSpinner = false;
    bool destroyOnHide = false;

    General::SplashHelper splashHelper;
    Sequence showSequence;

    AUTHORED_FIELDS(LoaderScreen, Behaviour, loaderImage, backImage, spinner, fadeInDuration, fadeOutDuration,
                    fadeCurve, loaderLayoutElement, backLayoutElement, scaleMultiplier, scaleDuration, hideSpinner,
                    destroyOnHide);
};

}  // namespace Modules::UiKit
