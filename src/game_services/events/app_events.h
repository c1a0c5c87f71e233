#pragma once

#include "game_services/events/game_event.h"

namespace Kestro::Services {

class TutorialEvents {
public:
    void TutorialStep(TextArg stepId) const { OnTutorialStep.Raise(stepId); }

    GameEvent<TextArg> OnTutorialStep;
};

/// The steps of a launch, for analytics.
class TechnicalEvents {
public:
    void RequestTechnicalData() const { TechnicalDataRequested.Raise(); }
    void Send(TextArg stepName) const { OnSend.Raise(stepName); }

    GameEvent<> TechnicalDataRequested;
    GameEvent<TextArg> OnSend;
};

/// What the player did in the settings popup.
class SettingsEvents {
public:
    void Send(TextArg action) const { OnSend.Raise(action); }

    GameEvent<TextArg> OnSend;
};

/// The app leaves, returns or quits.
class GameStateEvents {
public:
    void RequestGameSuspend(bool isEnteredBackground, bool isStartApplication, TimeSpan currentInterval) const {
        GameSuspend.Raise(isEnteredBackground, isStartApplication, currentInterval);
    }
    void RequestGameUnload() const { GameUnload.Raise(); }

    GameEvent<bool, bool, TimeSpan> GameSuspend;
    GameEvent<> GameUnload;
};

}  // namespace Kestro::Services
