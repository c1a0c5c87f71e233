/*
 * Keeps the exit type and the suspend flag of a transition consistent, and decides whether the
 * transition may be taken. The two setters correct each other's field, so in a chain of calls the
 * later one wins.
 */
#include "ui/flow/sequencer_transition.h"

#include "framework/contracts/advertising.h"
#include "framework/services.h"
#include "ui/flow/sequencer_state.h"

namespace Modules::UiKit {

SequencerTransition& SequencerTransition::SetExitType(StateExitType type) {
    if (type != StateExitType::Rollback) shouldSuspendState = false;
    return Set(exitType, type);
}

SequencerTransition& SequencerTransition::AddPredicates(Predicate predicate) {
    predicates.push_back(std::move(predicate));
    return *this;
}

// Clearing the flag leaves the exit type alone: true followed by false still ends in Rollback.
SequencerTransition& SequencerTransition::SetShouldSuspendState(bool flag) {
    if (flag) exitType = StateExitType::Rollback;
    return Set(shouldSuspendState, flag);
}

bool SequencerTransition::CheckPredicates() const {
    if (const auto* advertised = dynamic_cast<const IAdvertisedScreenSettings*>(to ? to->Settings.get() : nullptr)) {
        const auto placement = General::Services::AdvertisingManager()->GetPlacementSettings(advertised->Placement());
        if (placement.showAdsState == General::RewardedVideoShowingAdsState::None) return false;
    }
    // An empty list passes, and the first predicate that gives false keeps the rest from running.
    return std::ranges::all_of(predicates, [](const Predicate& predicate) { return predicate(); });
}

}  // namespace Modules::UiKit
