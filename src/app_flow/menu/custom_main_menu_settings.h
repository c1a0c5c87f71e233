#pragma once

#include "ui/flow/flow_sequencer.h"
#include "ui/screens/main_menu_settings.h"

namespace Kestro::Gui {

/// Binds the menu's buttons to the flow's transitions.
class CustomMainMenuSettings : public Modules::UiKit::IMainMenuSettings {
public:
    explicit CustomMainMenuSettings(const Ref<Modules::UiKit::ISequencer>& sequencer);

private:
    static void DoFade(Callback<> OnComplete);
};

}  // namespace Kestro::Gui
