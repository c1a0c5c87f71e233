#pragma once

#include "app_flow/meta_actions/meta_action.h"
#include "ui/flow/sequencer_state.h"

namespace Kestro::Gui {

/// A state that takes a pending meta action when it is entered, and finishes it when it is left.
class OfferSequencerState : public Modules::UiKit::SequencerState {
public:
    using Data = const Modules::UiKit::StateTransitionData&;

    void OnExit(Data data) override;

protected:
    static bool IsPending(MetaActionType type);
    bool TryTake(MetaActionType type);

private:
    Ref<MetaAction> _metaAction;
};

/// Opens the rate prompt, and does not wait for it.
class RateUsSequencerState : public OfferSequencerState {
public:
    bool CanEnter() override { return IsPending(MetaActionType::RateUs); }
    void OnEnter(Data data) override;
};

/// Also entered from the menu, without an action.
class RouletteSequencerState : public OfferSequencerState {
public:
    static Modules::UiKit::ScreenSettings CreateSettings();

    void OnEnter(Data data) override;
};

class SingleChestSequencerState : public OfferSequencerState {
public:
    bool CanEnter() override;
    void OnEnter(Data data) override;
};

class ThreeItemShopSequencerState : public OfferSequencerState {
public:
    bool CanEnter() override;
    void OnEnter(Data data) override;
};

/// The chest room follows the player's keys, not the schedule.
class ChestsRoomSequencerState : public Modules::UiKit::SequencerState {
public:
    void OnEnter(const Modules::UiKit::StateTransitionData& data) override;
};

class GalleryScreenSequencerState : public Modules::UiKit::SequencerState {
public:
    static Modules::UiKit::ScreenSettings CreateSettings();

    void OnEnter(const Modules::UiKit::StateTransitionData& data) override;
};

}  // namespace Kestro::Gui
