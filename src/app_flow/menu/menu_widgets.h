#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/text/text.h"
#include "level_world/characters/face/character_emotions_controller.h"
#include "level_world/widgets/menu_progress_level_item.h"
#include "ui/widgets/buttons/click_listeners.h"

namespace Kestro::Gui {

/// The current group of levels as one day's work: its number, and a dot for each level.
class MenuDaysWidget : public Behaviour {
private:
    void OnActivated() override { UpdateDaysProgress(); }
    void UpdateDaysProgress();

    Ref<Text> dayText;
    Ref<RectTransform> progressItemsRoot;
    Ref<Drennick::MenuProgressLevelItem> levelProgressItemTemplate;

    AUTHORED_FIELDS(MenuDaysWidget, Behaviour, dayText, progressItemsRoot, levelProgressItemTemplate);
};

/// Opens the settings popup directly, outside the flow.
class SettingsButton : public Behaviour {
private:
    void OnActivated() override;
    void OnDeactivated() override { clicks.Clear(); }

    Ref<Button> settingsButton;
    Modules::UiKit::ClickListeners clicks;

    AUTHORED_FIELDS(SettingsButton, Behaviour, settingsButton);
};

/// Gives a character in a screen one of several idle animations, and one of several faces.
class CharacterUiAnimationRandomizer : public Behaviour {
private:
    void OnCreated() override;

    Ref<Animator> characterAnimator;
    std::vector<int> randomValues;
    std::string propertyName;
    Ref<CharacterEmotionsController> characterEmotions;
    std::vector<EmotionType> randomEmotions;

    AUTHORED_FIELDS(CharacterUiAnimationRandomizer, Behaviour, characterAnimator, randomValues, propertyName,
                    characterEmotions, randomEmotions);
};

}  // namespace Kestro::Gui
