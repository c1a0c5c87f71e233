#pragma once

#include "engine/engine.h"

namespace Kestro::Gui {
enum class PopupType;
}

namespace Modules::Advertising {

/// Offers an interstitial when the settings popup opens, while its object is active.
class InterstitialOnOpenSettingsPresenter : public Behaviour {
private:
    void OnActivated() override;
    void OnDeactivated() override;
    void PopupBase_OnShowPopup(Kestro::Gui::PopupType popupType);

    AUTHORED_FIELDS(InterstitialOnOpenSettingsPresenter, Behaviour);
};

/// Offers an interstitial when the settings popup closes, while its object is active.
class InterstitialOnCloseSettingsPresenter : public Behaviour {
private:
    void OnActivated() override;
    void OnDeactivated() override;
    void PopupBase_OnClosePopup(Kestro::Gui::PopupType popupType);

    AUTHORED_FIELDS(InterstitialOnCloseSettingsPresenter, Behaviour);
};

}  // namespace Modules::Advertising
