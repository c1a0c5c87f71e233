/*
 * Fades a canvas group's alpha to show or hide an item, reporting when each fade ends.
 */
#include "ui/core/ui_item_transition.h"

#include "engine/ui/canvas/canvas_group.h"

namespace Modules::UiKit {

void CrossFadeTransitions::PlayShowTransition(bool immediate) {
    // A fade-out still running would pull the alpha back towards 0.
    fadeOut.Kill();
    const Tween fade = Tween::Fade(this, GetComponent<CanvasGroup>(), 1, fadeTime).OnComplete([this] { OnShown(); });
    if (immediate) fade.Complete();
}

void CrossFadeTransitions::PlayHideTransition() {
    fadeOut = Tween::Fade(this, GetComponent<CanvasGroup>(), 0, fadeTime).OnComplete([this] { OnHidden(); });
}

}  // namespace Modules::UiKit
