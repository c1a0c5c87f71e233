/*
 * Fills in small menu components when they are created or activated: the day panel from the level
 * service, the settings button with its listener, and a character with a random pose and face.
 * They share no state.
 */
#include "app_flow/menu/menu_widgets.h"

#include "app_flow/flow_services.h"
#include "ui/core/ui_manager.h"

namespace Kestro::Gui {

using Modules::UiKit::IUiManager;

void MenuDaysWidget::UpdateDaysProgress() {
    // This runs on each activation, so the dots of the previous one must go first or they would
    // pile up.
    for (const Ref<Transform>& item : progressItemsRoot->Children()) DestroyImmediate(item->GetObject());

    const Ref<Services::LevelService> levels = Flow::Hub()->LevelService();
    // Groups count from 0, so group 0 is shown as day 1.
    dayText->SetText(std::to_string(levels->CurrentGroupIndex() + 1));
    for (int index = 0; index < std::ssize(levels->CurrentLevelsOrderInGroup()); ++index) {
        Instantiate(levelProgressItemTemplate, progressItemsRoot)
            ->Initialize(index, levels->CurrentLevelIndexInGroup());
    }
}

void SettingsButton::OnActivated() {
    const auto openSettings = [] {
        const Ref<IUiManager> ui = Modules::General::Services::GetService<IUiManager>();
        ui->PopupManager()->Show(Modules::UiKit::UiPopupType::Settings, "settings_click");
    };
    // OnDeactivated clears this again, so repeated activations do not stack up listeners.
    clicks.Add(settingsButton, {this, openSettings});
}

void CharacterUiAnimationRandomizer::OnCreated() {
    // An empty list gives 0 and never reaches Random::Index.
    characterAnimator->SetInteger(propertyName,
                                  randomValues.empty() ? 0 : randomValues[Random::Index(randomValues.size())]);
    if (!characterEmotions || randomEmotions.empty()) return;
    characterEmotions->ShowEmotion(randomEmotions[Random::Index(randomEmotions.size())]);
}

}  // namespace Kestro::Gui
