/*
 * Switches toggles and, through their group, turns off the others when one goes on. Toggles join
 * the group's list when activated, assigned to it or switched on.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/ui/graphics/graphic.h"

namespace Engine {

void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle) {
    if (std::ranges::count(toggles, toggle) == 0) toggles.push_back(toggle);
}

void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle) {
    for (const Ref<Toggle>& other : Others(toggle)) {
        if (other) other->SetIsOn(false);
    }
}

bool ToggleGroup::MayTurnOff(const Ref<Toggle>& toggle) const {
    // Unless switching off is allowed, the last toggle that is on stays on.
    return allowSwitchOff || std::ranges::any_of(Others(toggle), &Toggle::IsOn);
}

std::vector<Ref<Toggle>> ToggleGroup::Others(const Ref<Toggle>& toggle) const {
    std::vector<Ref<Toggle>> others = toggles;
    // Toggles that have moved to another group remain in the list, so they are passed over here.
    std::erase_if(others,
                  [&](const Ref<Toggle>& other) { return !other || other == toggle || other->Group() != this; });
    return others;
}

void Toggle::SetIsOn(bool value) {
    if (isOn == value || (!value && group && !group->MayTurnOff(this))) return;
    isOn = value;
    ShowCheck();
    if (group && value) {
        // `isOn` must be set and the toggle registered by now: the others may turn off only
        // because the group finds this one on.
        group->RegisterToggle(this);
        group->NotifyToggleOn(this);
    }
    ValueChanged.Raise(value);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
    group = value;
    if (!group) return;
    group->RegisterToggle(this);
    if (isOn) group->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnActivated() {
    Selectable::OnActivated();
    ShowCheck();
    SetGroup(group);
}

void Toggle::ShowCheck() {
    if (checkGraphic) checkGraphic->SetStateTint(Color::White().WithAlpha(isOn ? 1 : 0));
}

}  // namespace Engine
