/*
 * Builds a cell for each distinct decor object and keeps the strip in order of status. Activation
 * fills the strip first and then subscribes to the hub, whose events show it or close previews.
 * The list of objects also decides visibility, since SetActive refuses to show an empty strip.
 */
#include "builder/screen/builder_decorations.h"

#include "builder/screen/decor_cell.h"
#include "builder/screen/discard_cell.h"
#include "builder/service/builder_service.h"
#include "framework/services.h"

namespace Modules::UiKit::Builder {

namespace {

RewardedVideoShowingAdsState DecorShowingState() {
    return General::Services::AdvertisingManager()->GetPlacementSettings("BuilderDecor").showAdsState;
}

// A lower rank stands further forward; any status besides the two named here goes last.
int RankOf(const Ref<DecorCell>& cell) {
    if (cell->Status() == DecorObjectStatus::Incomplete) return 0;
    return cell->Status() == DecorObjectStatus::Complete ? 1 : 2;
}

}  // namespace

bool BuilderDecorations::IsAbTestEnabled() {
    return DecorShowingState() != RewardedVideoShowingAdsState::None;
}

void BuilderDecorations::SetActive(bool isActive) {
    decorRoot->SetActive(isActive && !decorObjects.empty() && IsAbTestEnabled());
}

void BuilderDecorations::OnActivated() {
    UpdateCells(BuilderService::Service()->DecorService()->DecorObjects());
    events.Join();
    events.Decor().DecorScrollRequest.Add(this, [this] { SetActive(true); });
    events.Decor().PreviewOpened.Add(this, &BuilderDecorations::DecorEventsOnPreviewOpened);
    events->TouchEnded.Add(this, &BuilderDecorations::EventsOnTouchEnded);
}

void BuilderDecorations::UpdateCells(const std::vector<Ref<DecorObject>>& objects) {
    contentRoot->SetLocalPosition(Vector3(0));
    for (const Ref<DecorCell>& cell : contentRoot->GetComponentsInChildren<DecorCell>(true)) DiscardCell(cell);
    decorObjects.clear();
    const RewardedVideoShowingAdsState showingState = DecorShowingState();
    for (const Ref<DecorObject>& object : objects) {
        // Null entries and repeats are passed over, so a list of A, null, A, B gives two cells.
        if (!object || std::ranges::count(decorObjects, object) > 0) continue;
        const Ref<DecorCell> cell = Instantiate(decorCell, contentRoot);
        cell->GetObject()->SetName(object->Name());
        cell->Initialize(object, showingState);
        decorObjects.push_back(object);
    }
    Sorting();
}

// The stable sort leaves cells of equal rank in their former order. Moving each one to the end in
// turn then makes the sibling order match the list: locked A, complete B, incomplete C becomes C,
// B, A.
void BuilderDecorations::Sorting() {
    decorCells = contentRoot->GetComponentsInChildren<DecorCell>(true);
    std::ranges::stable_sort(decorCells, {}, RankOf);
    for (const Ref<DecorCell>& cell : decorCells) cell->GetTransform()->SetAsLastSibling();
}

// A null cell matches none in the list, so the end of a touch closes every open preview this way.
void BuilderDecorations::DecorEventsOnPreviewOpened(const Ref<DecorCell>& openedCell) {
    for (const Ref<DecorCell>& cell : decorCells) {
        if (cell != openedCell && cell->IsPreviewing()) cell->ClosePreview();
    }
}

}  // namespace Modules::UiKit::Builder
