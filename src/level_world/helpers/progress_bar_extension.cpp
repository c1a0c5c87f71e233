/*
 * Animates a progress bar by tweening a property: the getter supplies the bar's value and the
 * setter writes each new one, so the setter's rules still apply.
 */
#include "level_world/helpers/progress_bar_extension.h"

#include "ui/widgets/progress/progress_bar.h"

namespace Kestro::HelperClasses::ProgressBarExtension {

Tween TweenProgress(const Ref<Modules::UiKit::ProgressBar>& progressBar, float progress, float duration) {
    using Modules::UiKit::ProgressBar;
    return Tween::Property(progressBar, progressBar, &ProgressBar::Progress, &ProgressBar::SetProgress, progress,
                           duration);
}

}  // namespace Kestro::HelperClasses::ProgressBarExtension
