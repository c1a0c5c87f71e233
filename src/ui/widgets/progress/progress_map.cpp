/*
 * Shows the page of levels the player is on as a strip of markers, in two stages. Playing clears
 * the old markers and pops the background; when that tween ends, the delegate is asked for the
 * current level and the markers are added with growing delays. A level's kind picks the look, and
 * its place before, at or after the current level picks the marker. The data asset supplies kinds
 * by cycling through a list, and reads the current level from the statistics service.
 */
#include "ui/widgets/progress/progress_map.h"

#include "engine/ui/canvas/canvas_group.h"
#include "framework/contracts/device_services.h"
#include "framework/services.h"

namespace Modules::UiKit {

int ProgressMapDataDelegate::CurrentLevelIndex() const {
    const Ref<General::IStatisticsManager> statistics = General::Services::StatisticsManager();
    return statistics ? statistics->CurrentLevelNumber() - 1 : 0;
}

// The remainder makes the list repeat: with three entries, level index 7 takes entry 1. The empty
// check must come first, since a remainder by zero is undefined.
int ProgressMapDataDelegate::GetKindByLevelIndex(int levelIndex) const {
    if (levelKindsLoop.empty()) throw InvalidOperationError(Describe() + " has no level kinds");
    return levelKindsLoop.at(levelIndex % std::ssize(levelKindsLoop));
}

void ProgressMapItem::Initialize(const std::shared_ptr<Sprite>& icon, float animationDelay) {
    if (iconImage) iconImage->SetSprite(icon);
    const Ref<Transform> own = GetTransform();
    Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    // The fade works on a canvas group, so a marker that lacks one gets it here.
    if (!group) group = GetObject()->AddComponent<CanvasGroup>();
    own->SetLocalScale({own->LocalScale().x, 0.8f, own->LocalScale().z});
    group->SetAlpha(0);
    Tween::NewSequence(this)
        .AppendInterval(animationDelay)
        .Append(Tween::Scale(this, own, Coordinate::Y, 1.2f, 0.05f))
        .Join(Tween::Fade(this, group, 1, 0.05f))
        .Append(Tween::Scale(this, own, Coordinate::Y, 1, 0.025f))
        .SetId(own);
}

void ProgressMap::OnStarted() {
    if (isAutoplayOn && GetDelegate()) Play();
}

void ProgressMap::Play() {
    pop.Complete();  // Its markers go with the others, and the background gets its alpha back.
    for (const auto& item : container->GetComponentsInChildren<ProgressMapItem>(true)) Destroy(item->GetObject());

    const Ref<Transform> plate = background->GetTransform();
    const Ref<Image> image = background->GetComponent<Image>();
    // Read before the alpha is zeroed, because the tint below has to end on the original colour.
    const Color color = image->GetColor();
    plate->SetLocalScale({2, 2, 1});
    image->SetAlpha(0);
    pop = Tween::NewSequence(this)
              .Append(Tween::Scale(this, plate, 1, 0.156f))
              .Join(Tween::Tint(this, image, color, 0.156f))
              .Append(Tween::Scale(this, plate, 0.9f, 0.052f))
              .Append(Tween::Scale(this, plate, 1, 0.13f))
              .SetId(GetTransform())
              .OnComplete([this] { OnAnimationComplete(); });
}

void ProgressMap::OnAnimationComplete() {
    const std::shared_ptr<IProgressMapDelegate> levels = GetDelegate();
    if (!levels || visibleItemsCount == 0) return;
    // Integer division rounds down to the page start: with 10 items, level index 23 gives 20. A
    // later start level moves the first marker forward, but the count stays the same.
    const int pageStart = levels->CurrentLevelIndex() / visibleItemsCount * visibleItemsCount;
    const int first = std::max(pageStart, levels->StartLevelIndex());
    for (int i = 0; i < visibleItemsCount; ++i) AddMarker(*levels, first + i, itemAppearDelay * i);
}

void ProgressMap::AddMarker(const IProgressMapDelegate& levels, int levelIndex, float delay) {
    const ProgressMapData look = levels.GetMapDataByKind(levels.GetKindByLevelIndex(levelIndex));
    const int current = levels.CurrentLevelIndex();
    const Ref<SceneObject> marker = levelIndex == current  ? look.CurrentState
                                    : levelIndex > current ? look.IncompleteState
                                                           : look.CompleteState;
    if (!marker) return;
    if (const auto item = Instantiate(marker, container)->GetComponentInChildren<ProgressMapItem>())
        item->Initialize(look.StateIcon, delay);
}

}  // namespace Modules::UiKit
