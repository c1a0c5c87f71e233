/*
 * Declares a touch zone that reports one begin and one end per touch, however many pointers press
 * it.
 */
#pragma once

#include "builder/service/hub_link.h"
#include "engine/ui/input/event_trigger.h"

namespace Modules::UiKit::Builder {

/// Reports touches on the builder's scene.
class BuilderScreenTouchZone : public Behaviour {
public:
    virtual void BeginTouch();
    // Deactivation calls this too, so an override must cope with no touch being open.
    virtual void EndTouch();

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Ref<EventTrigger> touchZoneEventTrigger;
    HubLink events;
    bool isTouching = false;

    AUTHORED_FIELDS(BuilderScreenTouchZone, Behaviour, touchZoneEventTrigger);
};

}  // namespace Modules::UiKit::Builder
