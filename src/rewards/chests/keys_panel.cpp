/*
 * Animates the key icons by scale and the whole panel by alpha. Show clears the panel, fades it in
 * and then pops the icons in; Hide runs the reverse and clears the panel again at the end. The
 * methods share activeKeysCount: the icons in use are the first that many, and it changes as soon
 * as an animation is built, ahead of what is on screen.
 */
#include "rewards/chests/keys_panel.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"

namespace Kestro::Gui {

namespace {

Ref<Transform> IconTransform(const Ref<Image>& icon) {
    return icon->GetTransform();
}

}  // namespace

void KeysPanel::Show(int keysCount, Callback<> callback) {
    activeKeysCount = 0;
    currentKeysCount = keysCount;
    Reset();
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetTarget(this);
    sequence.Append(Tween::Fade(this, canvasGroup, 1, fadeInDuration).SetEase(fadeInCurve))
        .Append(ShowKeysSequence())
        .OnComplete([callback] { callback(); });
}

void KeysPanel::Hide(Callback<> callback) {
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetTarget(this);
    sequence.Append(HideKeysSequence())
        .Append(Tween::Fade(this, canvasGroup, 0, fadeOutDuration).SetEase(fadeOutCurve))
        .OnComplete([this, callback] {
            Reset();
            callback();
        });
}

bool KeysPanel::TryHideLastKey() {
    if (activeKeysCount < 1) return false;
    // Icons are indexed from zero, so the lowered count is the index of the last one: from 3 it
    // shrinks icon 2.
    --activeKeysCount;
    ScaleDown(activeKeysCount);
    return true;
}

void KeysPanel::Reset() {
    canvasGroup->SetAlpha(0);
    for (const Ref<Image>& icon : keyIcons) {
        icon->GetObject()->SetActive(true);
        IconTransform(icon)->SetLocalScale(Vector3(0));
    }
}

Sequence KeysPanel::ShowKeysSequence() {
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetTarget(this);
    // Five keys on a panel of three icons count as three; zero or a negative number shows none.
    activeKeysCount = std::min(currentKeysCount, static_cast<int>(keyIcons.size()));
    for (int i = 0; i < activeKeysCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const Ref<ParticleSystem> effect = index < keyEffects.size() ? keyEffects[index] : nullptr;
        const Tween scale = Tween::Scale(this, IconTransform(keyIcons[index]), 1, keysScaleUpDuration)
                                .SetEase(keysScaleUpCurve)
                                .SetTarget(this)
                                .OnComplete([effect] {
                                    if (effect) effect->Play();
                                });
        sequence.Insert(keysTimeOffset * static_cast<float>(i), scale);
    }
    return sequence;
}

Sequence KeysPanel::HideKeysSequence() {
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetTarget(this);
    for (int i = 0; i < activeKeysCount; ++i) {
        // Last icon first: with three shown, icons 2, 1 and 0 start at 0, 0.1 and 0.2 by the
        // default offset.
        sequence.Insert(keysTimeOffset * static_cast<float>(i), ScaleDown(activeKeysCount - 1 - i));
    }
    // From here on TryHideLastKey returns false, even while the icons are still shrinking.
    activeKeysCount = 0;
    return sequence;
}

Tween KeysPanel::ScaleDown(int index) {
    const Ref<Image>& icon = keyIcons.at(static_cast<std::size_t>(index));
    return Tween::Scale(this, IconTransform(icon), 0, keysScaleDownDuration)
        .SetEase(keysScaleDownCurve)
        .SetTarget(this);
}

void KeysPanel::OnDestroyed() {
    // The sequences and scale tweens carry the panel as their target, so this reaches those still
    // running.
    Tween::KillByTarget(this);
    Behaviour::OnDestroyed();
}

}  // namespace Kestro::Gui
