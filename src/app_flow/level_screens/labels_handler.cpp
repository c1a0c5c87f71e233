/*
 * Picks and shows one result word for a finished segment. ShowLabel hides the previous word, then
 * tries the level's kind, the final liquid and the default in turn.
 */
#include "app_flow/level_screens/labels_handler.h"

#include "game_services/levels/level.h"
#include "puzzle/segments/level_segment.h"
#include "ui/widgets/dynamic/dynamic_elements_sequence.h"

namespace Kestro::Gui {

using namespace Drennick::Pipes;

namespace {

// The member pointer lets one search serve both fields; the first match wins. Setups leave an
// unused field at None, so a None lookup would otherwise hit an unrelated entry.
template <class Kind>
Ref<SceneObject> FindLabel(const std::vector<LabelSetup>& setups, Kind LabelSetup::*field, Kind wanted) {
    const auto found = std::ranges::find(setups, wanted, field);
    return wanted == Kind::None || found == setups.end() ? nullptr : found->label;
}

}  // namespace

LiquidType FinalLiquidOf(const Ref<LevelSegmentBase>& segment) {
    const auto liquidSegment = segment.As<LevelSegment>();
    return liquidSegment ? liquidSegment->FinalLiquid() : LiquidType::Water;
}

void LabelsHandler::ShowLabel(bool isWin, const Ref<LevelSegmentBase>& segment) {
    // Must come before lastLabel is replaced, or the old word would stay visible.
    HideLabel();
    const std::vector<LabelSetup>& setups = isWin ? winLabels : loseLabels;
    lastLabel = FindLabel(setups, &LabelSetup::levelType, segment->GetLevel()->Reference()->LevelSpecialType);
    if (!lastLabel) lastLabel = FindLabel(setups, &LabelSetup::liquidType, FinalLiquidOf(segment));
    // The last resort, used without a null check, so both defaults must be assigned.
    if (!lastLabel) lastLabel = isWin ? defaultWinLabel : defaultLoseLabel;
    lastLabel->SetActive(true);
    animation->PlayShowTransition(false);
}

void LabelsHandler::HideLabel() {
    if (lastLabel) lastLabel->SetActive(false);
}

}  // namespace Kestro::Gui
