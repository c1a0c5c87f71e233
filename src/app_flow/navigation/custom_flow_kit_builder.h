#pragma once

#include "ui/flow/flow_sequencer.h"

namespace Kestro::Gui {

/// The game's whole navigation, as one graph of states.
struct CustomFlowKitBuilder {
    /// `sequencer` must be empty, and the game manager's already.
    static void BuildHalvorin(const Ref<Modules::UiKit::ISequencer>& sequencer);
};

}  // namespace Kestro::Gui
