#pragma once

#include "ui/flow/flow_sequencer.h"

namespace Kestro::Gui {

/// Remembers the state that the flow left last.
class SequencerListener : public Object {
public:
    explicit SequencerListener(const Ref<Modules::UiKit::ISequencer>& sequencer) {
        sequencer->OnExitState.Add(this, [this](Ref<Modules::UiKit::SequencerState> state) { lastState = state; });
    }

    const Ref<Modules::UiKit::SequencerState>& LastState() const { return lastState; }

private:
    Ref<Modules::UiKit::SequencerState> lastState;
};

}  // namespace Kestro::Gui
