#pragma once

#include "puzzle/pipes/liquid_type.h"
#include "puzzle/segments/levels/reference_level.h"

namespace Drennick::Pipes {
class LevelSegmentBase;
}
namespace Modules::UiKit {
class DynamicElementsSequence;
}

namespace Kestro::Gui {

/// The liquid that ended a segment; water for a segment without targets.
Drennick::Pipes::LiquidType FinalLiquidOf(const Ref<Drennick::Pipes::LevelSegmentBase>& segment);

/// A label for one kind of level, or for one liquid. `None` matches nothing.
struct LabelSetup {
    Drennick::Pipes::LevelContentType levelType = Drennick::Pipes::LevelContentType::None;
    Drennick::Pipes::LiquidType liquidType = Drennick::Pipes::LiquidType::None;
    Ref<SceneObject> label;

    AUTHORED_RECORD(LabelSetup, levelType, liquidType, label);
};

/// Shows the word for a segment's result: by the level's kind, or else by the liquid, or else the default.
class LabelsHandler : public Behaviour {
public:
    void ShowLabel(bool isWin, const Ref<Drennick::Pipes::LevelSegmentBase>& segment);
    void HideLabel();

private:
    std::vector<LabelSetup> winLabels;
    std::vector<LabelSetup> loseLabels;
    Ref<SceneObject> defaultWinLabel;
    Ref<SceneObject> defaultLoseLabel;
    Ref<Modules::UiKit::DynamicElementsSequence> animation;
    Ref<SceneObject> lastLabel;

    AUTHORED_FIELDS(LabelsHandler, Behaviour, winLabels, loseLabels, defaultWinLabel, defaultLoseLabel, animation);
};

}  // namespace Kestro::Gui
