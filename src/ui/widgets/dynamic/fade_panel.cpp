/*
 * Creates the panel under the late GUI root and runs its fade in and out as one sequence.
 */
#include "ui/widgets/dynamic/fade_panel.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas.h"
#include "game_services/boot/game_manager.h"

namespace Kestro::Gui {

Ref<FadePanel> FadePanel::CreateAndRun(float fadeDuration) {
    const auto panelTemplate = Assets().LoadTemplate<FadePanel>("Templates/Gui/Common/Gui_Common_FadePanel");
    const Ref<FadePanel> panel =
        Instantiate(panelTemplate, Services::GameManager::Instance()->LateGuiRoot()->GetTransform());
    panel->Run(fadeDuration);
    return panel;
}

void FadePanel::Run(float fadeDuration) {
    // Uses the group found in OnCreated, which must have run by now.
    canvasGroup->SetAlpha(0);
    // FadeInFinished comes at full opacity, between the fades, when the panel covers most.
    Tween::NewSequence(this)
        .Append(Tween::Fade(this, canvasGroup, 1, fadeDuration))
        .AppendCallback([this] { FadeInFinished.Raise(this); })
        .Append(Tween::Fade(this, canvasGroup, 0, fadeDuration))
        .AppendCallback([this] { FadeOutFinished.Raise(this); })
        .SetId(this);
}

}  // namespace Kestro::Gui
