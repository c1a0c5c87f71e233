#pragma once

#include "engine/tween/tween.h"

namespace Modules::UiKit {
class ProgressBar;
}

namespace Kestro::HelperClasses::ProgressBarExtension {

/// Moves the bar's progress to `progress` over `duration` seconds, through its clamping setter. The tween ends with
/// the bar; the caller keeps the handle.
Tween TweenProgress(const Ref<Modules::UiKit::ProgressBar>& progressBar, float progress, float duration);

}  // namespace Kestro::HelperClasses::ProgressBarExtension
