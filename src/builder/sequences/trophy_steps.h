#pragma once

#include "builder/sequences/builder_sequence.h"
#include "builder/service/hub_link.h"

namespace Modules::UiKit::Builder {

class NewTrophyUnlockPanel;
class TrophiesService;
class TrophyAnimator;
class TrophyRoots;

/// Lets the trophy of the earned level rise on its root. It is made, hidden, together with the step.
class PlaceNewTrophySequenceStep : public BuilderSequenceStepBase {
public:
    PlaceNewTrophySequenceStep(Ref<TrophyRoots> trophyRoots, std::string trophyType);
    void Run() override;
    /// Leaves the trophy standing in its final pose.
    void Dispose() override;

private:
    void PlaceNewTrophy();
    void Trophy_OnAppearanceExit(TrophyAnimator& sender);

    Ref<TrophyRoots> trophyRoots;
    std::string trophyType;
    Ref<TrophiesService> trophiesService;
    Ref<TrophyAnimator> trophy;
    HubLink events;
};

/// Shows the new trophy's panel until the player continues.
class TrophyUnlockPanelSequenceStep : public BuilderSequenceStepBase {
public:
    explicit TrophyUnlockPanelSequenceStep(std::string trophyType) : trophyType(std::move(trophyType)) {}
    void Run() override;
    void Dispose() override { DisposePanel(); }

protected:
    virtual void DisposePanel();

private:
    void Panel_OnContinue(NewTrophyUnlockPanel& sender);
    void Panel_OnHidden(NewTrophyUnlockPanel& sender);

    std::string trophyType;
    Ref<NewTrophyUnlockPanel> panel;
};

}  // namespace Modules::UiKit::Builder
