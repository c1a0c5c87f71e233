/*
 * Makes the panel under the builder's screen, words its headline and turns the button's click into
 * the Continue event. A caller goes through Create, Show and, after Continue, Hide, whose callback
 * marks the point from which the panel can be destroyed.
 */
#include "builder/screen/new_trophy_unlock_panel.h"

#include "builder/data/builder_data.h"
#include "builder/screen/builder_screen.h"
#include "builder/service/builder_service.h"
#include "framework/services.h"
#include "ui/core/ui_manager.h"

namespace Modules::UiKit::Builder {

Ref<NewTrophyUnlockPanel> NewTrophyUnlockPanel::Create(const std::string& trophyType) {
    const auto screen =
        General::Services::GetRequiredService<IUiManager>()->ScreenManager()->GetActiveScreen<BuilderScreen>();
    if (!screen) return nullptr;
    const Ref<NewTrophyUnlockPanel> panel = Instantiate(screen->GetNewTrophyUnlockPanel(), screen->GetTransform());
    panel->GetObject()->SetActive(true);
    panel->Initialize(trophyType);
    return panel;
}

void NewTrophyUnlockPanel::Initialize(const std::string& trophyType) {
    const TrophyData* data = BuilderData::Instance()->GetTrophyData(trophyType);
    // Level 1 means a first trophy and puts its title between prefix and postfix; level 2, or a
    // type without data, gets the upgrade text.
    const bool isFirst = data && BuilderService::Service()->GetTrophiesService()->GetLevelTrophy(trophyType) == 1;
    headerLabel->SetText(isFirst ? headerLabelPrefix + data->title + headerLabelPostfix : headerLabelUpgrade);
}

void NewTrophyUnlockPanel::OnActivated() {
    continueButton->Clicked.Add(this, [this] { Continue.Raise(*this); });
}

void NewTrophyUnlockPanel::Hide(Callback<NewTrophyUnlockPanel&> callback) {
    screenAnimations->Hide({this, [this, callback](const Ref<ScreenAnimations>&) {
                                // Deactivation also drops the click handler, so the button cannot
                                // raise Continue again once the callback runs.
                                GetObject()->SetActive(false);
                                callback(*this);
                            }});
}

}  // namespace Modules::UiKit::Builder
