/*
 * Shows and hides one decor piece by scaling its root's height and playing its effects. Each
 * animation goes through RestartSequence, so a piece has one sequence at a time and the latest
 * request wins.
 */
#include "builder/decor/decor_item.h"

#include "builder/scene/scene_helpers.h"

namespace Modules::UiKit::Builder {

const Sequence& DecorItem::RestartSequence() {
    // Killing the old sequence keeps its pending callbacks from showing or hiding the piece later.
    showSequence.Kill();
    showSequence = Tween::NewSequence(this);
    showSequence.SetId(this);
    return showSequence;
}

void DecorItem::ShowWith(const std::vector<Ref<ParticleSystem>>& effects) {
    SetActive(true);
    for (const Ref<ParticleSystem>& effect : effects) effect->Play();
}

void DecorItem::OpenPreview() {
    // A piece that is already visible is not flattened and grown again.
    if (root->GetObject()->ActiveSelf()) return;
    SetHeightScale(root, 0);
    RestartSequence()
        .AppendInterval(showDelay)
        .AppendCallback([this] { ShowWith(showVfx); })
        .Append(Tween::Scale(this, root, Coordinate::Y, 1, resizeTime));
}

void DecorItem::ClosePreview() {
    RestartSequence()
        .AppendCallback([this] { ShowWith(showVfx); })
        .Append(Tween::Scale(this, root, Coordinate::Y, 0, resizeTime))
        .OnComplete([this] { SetActive(false); });
}

void DecorItem::OpenVFXPlay() {
    // Unlike a preview, this leaves the height alone and only activates the root and plays the
    // effects.
    RestartSequence().AppendInterval(showDelay).AppendCallback([this] { ShowWith(showVfx); });
}

}  // namespace Modules::UiKit::Builder
