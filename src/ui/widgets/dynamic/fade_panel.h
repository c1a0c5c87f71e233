#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas/canvas_group.h"

namespace Kestro::Gui {

/// A full-screen panel that fades in and out once, and then stays, clear.
class FadePanel : public Component {
public:
    /// Above the screens; each way takes `fadeDuration` seconds.
    static Ref<FadePanel> CreateAndRun(float fadeDuration);

    void Run(float fadeDuration);

    Event<Ref<FadePanel>> FadeInFinished;
    Event<Ref<FadePanel>> FadeOutFinished;

private:
    void OnCreated() override { canvasGroup = GetComponent<CanvasGroup>(); }

    Ref<CanvasGroup> canvasGroup;

    AUTHORED_FIELDS(FadePanel, Component);
};

}  // namespace Kestro::Gui
