#pragma once

#include "engine/engine.h"

namespace Modules::UiKit {

class SequencerState;

/// How a state is left when it closes: along its own transitions, or back to where the flow came from.
enum class StateExitType { Exit = 0, Rollback = 1 };
/// Whether a state is passed through, or bounced back from, without being entered.
enum class StateSkipType { None = 0, Exit = 1, Rollback = 2 };

/// Lower values are tried first.
struct TransitionPriority {
    static constexpr int High = 0;
    static constexpr int Medium = 1;
    static constexpr int Low = 2;
};

using Predicate = Delegate<bool()>;
using PredicateList = std::vector<Predicate>;

/// A way from one flow state to another.
class SequencerTransition : public Object {
public:
    int Priority() const { return priority; }
    const Ref<SequencerState>& To() const { return to; }
    const std::string& Alias() const { return alias; }
    /// How the target will close.
    StateExitType ExitType() const { return exitType; }
    const PredicateList& Predicates() const { return predicates; }
    bool IsDefault() const { return isDefault; }
    bool ShouldSuspendState() const { return shouldSuspendState; }

    SequencerTransition& SetPriority(int value) { return Set(priority, value); }
    SequencerTransition& SetTargetState(const Ref<SequencerState>& state) { return Set(to, state); }
    SequencerTransition& SetAlias(const std::string& value) { return Set(alias, value); }
    SequencerTransition& SetExitType(StateExitType type);
    SequencerTransition& SetPredicates(const PredicateList& list) { return Set(predicates, list); }
    SequencerTransition& AddPredicates(Predicate predicate);
    SequencerTransition& SetIsDefault(bool value) { return Set(isDefault, value); }
    /// A suspending transition is always a rollback one.
    SequencerTransition& SetShouldSuspendState(bool flag);

    bool CheckPredicates() const;

private:
    template <class T>
    SequencerTransition& Set(T& field, const T& value) {
        field = value;
        return *this;
    }

    int priority = TransitionPriority::Medium;
    Ref<SequencerState> to;
    PredicateList predicates;
    std::string alias;
    StateExitType exitType = StateExitType::Exit;
    bool isDefault = false;
    bool shouldSuspendState = false;
};

using ISequencerTransition = SequencerTransition;
using TransitionList = std::vector<std::shared_ptr<SequencerTransition>>;

struct StateTransitionData {
    Ref<SequencerState> FromState;
    Ref<SequencerState> ToState;
    Ref<SequencerTransition> Transition;  ///< Unset when the state was set directly.
};

}  // namespace Modules::UiKit
