/*
 * Animates a decor piece whose parts grow and shrink separately, in place of the single root that
 * the base class scales. The timed steps run on the base's one restartable sequence, while the
 * shrinking tweens are kept apart in stopTweens so that reopening can cancel them.
 */
#include "builder/decor/custom_decor_item.h"

#include "builder/scene/scene_helpers.h"

namespace Modules::UiKit::Builder {

namespace {

constexpr float growTime = 0.7f;

}  // namespace

void CustomDecorItem::OpenPreview() {
    // A shrink still running would switch its part off on completion, in the middle of the new
    // preview.
    for (const Tween& tween : std::exchange(stopTweens, {})) tween.Kill();
    OpenVFXPlay();
    // An earlier close leaves each part inactive, and activating the root alone would not bring
    // them back.
    for (const Ref<Transform>& item : scaleItems) item->GetObject()->SetActive(true);
}

void CustomDecorItem::ClosePreview() {
    const auto shrink = [this] {
        ShowWith(customShowVfx);
        for (const Ref<Transform>& item : scaleItems) {
            stopTweens.push_back(Tween::Scale(this, item, Coordinate::Y, 0, resizeTime).OnComplete([item] {
                item->GetObject()->SetActive(false);
            }));
        }
    };
    // The root must outlast the shrinking parts: by default it goes after 0.5 s, and they need 0.3
    // s.
    RestartSequence().AppendCallback(shrink).AppendInterval(effectDisappearTime).OnComplete([this] {
        SetActive(false);
    });
}

void CustomDecorItem::OpenVFXPlay() {
    SetActive(false);
    // The parts are flattened during the wait, so they start from the ground when the root
    // appears.
    for (const Ref<Transform>& item : scaleItems) SetHeightScale(item, 0);
    RestartSequence().AppendInterval(showDelay).AppendCallback([this] {
        ShowWith(customShowVfx);
        for (const Ref<Transform>& item : scaleItems) {
            Tween::Scale(this, item, Coordinate::Y, 1, growTime).SetEase(Ease::OutBounce);
        }
    });
}

void CustomDecorItem::SetRoots() {
    customRoot = GetTransform()->GetChild(0);
    customShowVfx = {customRoot->GetComponentInChildren<ParticleSystem>(true)};
    scaleItems = {customRoot->GetChild(0)};
}

}  // namespace Modules::UiKit::Builder
