#pragma once

#include "engine/ui/input/pointer_handlers.h"
#include "framework/contracts/sound.h"
#include "platform/haptics.h"

namespace Kestro::Services {
class IGameEventService;
class ISoundsService;
class IVibrationService;
}  // namespace Kestro::Services

namespace Drennick::Sounds {

enum class SoundButtonClickType { None, Click, Back };
ENUM_NAMES(SoundButtonClickType, None, Click, Back);

/// The click of a button, and a light tap of the motor when it has a haptic at all.
class ButtonSound : public Behaviour, public IPointerClickHandler {
public:
    static constexpr const char* clickSound = "ui_button_click";

    void OnPointerClick(const PointerEvent& eventData) override;

private:
    void OnCreated() override;

    SoundButtonClickType clickType = SoundButtonClickType::Click;
    Platform::HapticType haptic = Platform::HapticType::LightImpact;  ///< Only None differs from the rest.
    Ref<Kestro::Services::IVibrationService> vibrationService;

    AUTHORED_FIELDS(ButtonSound, Behaviour, clickType, haptic);
};

/// A popup's whoosh as it comes and as it goes. Popups are kept for the next show, so coming and going are their
/// activation and deactivation.
class PopupSound : public Behaviour {
public:
    static constexpr const char* showSound = "ui_popup_show";
    static constexpr const char* hideSound = "ui_popup_hide";

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    Ref<Kestro::Services::ISoundsService> soundsService;

    AUTHORED_FIELDS(PopupSound, Behaviour);
};

/// The sound of the shop's items popping into their grid.
class ShopSoundsController : public Behaviour {
public:
    static constexpr const char* respawnSound = "shop_object_respawn";

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void PlayRespawn();

    Ref<Kestro::Services::ISoundsService> soundsService;
    Ref<Kestro::Services::IGameEventService> gameEventService;

    AUTHORED_FIELDS(ShopSoundsController, Behaviour);
};

}  // namespace Drennick::Sounds

/// The voice of a special item, one sound or one of several, which ends when the item is disabled.
class SpecialSoundPlayerForItem : public Behaviour {
private:
    void OnStarted() override;
    void OnDeactivated() override;

    std::string soundKey;
    bool isRandomSounds = false;
    std::vector<std::string> randomSounds;
    Modules::General::SoundHandle sound;

    AUTHORED_FIELDS(SpecialSoundPlayerForItem, Behaviour, soundKey, isRandomSounds, randomSounds);
};

namespace Drennick::Vibrations {

/// A heavy knock of the motor, for controls and animation events to call.
class GameVibrationController : public Behaviour {
public:
    void PlayVibration();

private:
    void OnCreated() override;

    Ref<Kestro::Services::IVibrationService> vibrations;

    AUTHORED_FIELDS(GameVibrationController, Behaviour);
};

}  // namespace Drennick::Vibrations
