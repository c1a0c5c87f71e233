#pragma once

#include "puzzle/pipes/pipe_connector.h"

/// The holder that a pin passes through. It keeps the pipe joint under it apart, by parking its connectors far away.
class PinHandler : public Behaviour, public IPhysicsListener {
public:
    /// Shared by all holders.
    static Event<>& OnPinOpened();

    /// Puts the connectors back.
    void OnFingerTouch();

private:
    void OnActivated() override;
    void OnOverlapBegin(Collider& other) override;

    Ref<SceneObject> pinHolder;
    bool isPinOpen = false;
    std::vector<Ref<Drennick::Pipes::PipeConnector>> connectorsUnder;
    OrderedMap<Ref<Drennick::Pipes::BaseConnector>, Vector3> initPositions;
    Vector3 shiftVector{0};
    int shiftIndex = 1;

    AUTHORED_FIELDS(PinHandler, Behaviour, pinHolder);
};
