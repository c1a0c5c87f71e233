#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    void RegisterToggle(const Ref<Toggle>& toggle);
    /// Turns all the others off.
    void NotifyToggleOn(const Ref<Toggle>& toggle);
    bool MayTurnOff(const Ref<Toggle>& toggle) const;

private:
    std::vector<Ref<Toggle>> Others(const Ref<Toggle>& toggle) const;

    bool allowSwitchOff = false;

    std::vector<Ref<Toggle>> toggles;

    AUTHORED_FIELDS(ToggleGroup, Component, allowSwitchOff);
};

/// An on-off control. It reports changes made by code too.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(const Ref<ToggleGroup>& value);
    /// Drawn only while it is on.
    Ref<Graphic> CheckGraphic() const { return checkGraphic; }

    void OnPointerClick(const PointerEvent&) override;

    Event<bool> ValueChanged;

private:
    void OnActivated() override;
    void ShowCheck();

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Graphic> checkGraphic;

    AUTHORED_FIELDS(Toggle, Selectable, isOn, group, checkGraphic);
};

}  // namespace Engine
