#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"

namespace Kestro::Gui {

/// The keys that the player holds, as a row of icons that pop in and out.
class KeysPanel : public Behaviour {
public:
    /// Shows at most as many icons as the panel has.
    void Show(int keysCount, Callback<> callback);
    void Hide(Callback<> callback);
    /// False when no icon is left to hide.
    bool TryHideLastKey();
    bool TrySpendKey() { return TryHideLastKey(); }
    /// Clear, with every icon shrunk to nothing.
    void Reset();

private:
    void OnDestroyed() override;
    Sequence ShowKeysSequence();
    Sequence HideKeysSequence();
    Tween ScaleDown(int index);

    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<Image>> keyIcons;
    std::vector<Ref<ParticleSystem>> keyEffects;  ///< Beside the icons; may be fewer.
    Curve keysScaleUpCurve;
    float keysScaleUpDuration = 0.3f;
    Curve keysScaleDownCurve;
    float keysScaleDownDuration = 0.3f;
    float keysTimeOffset = 0.1f;  ///< Between one icon and the next.
    Curve fadeInCurve;
    float fadeInDuration = 0.15f;
    Curve fadeOutCurve;
    float fadeOutDuration = 0.15f;

    int activeKeysCount = 0;
    int currentKeysCount = 0;

    AUTHORED_FIELDS(KeysPanel, Behaviour, canvasGroup, keyIcons, keyEffects, keysScaleUpCurve, keysScaleUpDuration,
                    keysScaleDownCurve, keysScaleDownDuration, keysTimeOffset, fadeInCurve, fadeInDuration,
                    fadeOutCurve, fadeOutDuration);
};

}  // namespace Kestro::Gui
