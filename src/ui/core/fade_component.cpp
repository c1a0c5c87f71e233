/*
 * Fades a full-screen image by tween, one fade at a time, blocking taps while it runs.
 */
#include "ui/core/fade_component.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"

namespace Modules::UiKit {

void FadeComponent::OnStarted() {
    if (!Tween::IsTweening(this)) image->SetRaycastTarget(false);
}

void FadeComponent::DoFade(float value, const Curve& curve, Callback<> callback) {
    while (Tween::KillById(this, true) > 0) {
    }  // A completed fade's callback may start another.
    image->SetRaycastTarget(true);
    Tween::Fade(this, image, value, duration).SetEase(curve).SetId(this).OnComplete([this, callback] {
        // Precedes the callback, which may switch the blocking back on, as the one from
        // CustomFade::FadeIn does.
        image->SetRaycastTarget(false);
        callback();
    });
}

}  // namespace Modules::UiKit
