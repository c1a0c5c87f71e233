#pragma once

#include "ui/flow/sequencer_state.h"

namespace Kestro::Services {
class Lobby;
}

namespace Kestro::Gui {

/// A state that takes some frames to prepare its scene, and keeps a running fade covered meanwhile.
class LoadingSequencerState : public Modules::UiKit::SequencerState {
public:
    void OnEnter(const Modules::UiKit::StateTransitionData& data) override;
    void OnExit(const Modules::UiKit::StateTransitionData& data) override;

protected:
    /// Runs `SequencerState::OnEnter` when the scene is ready.
    virtual Task Load(Modules::UiKit::StateTransitionData data) = 0;

private:
    Task LoadBehindFade(Modules::UiKit::StateTransitionData data);
    void ReleaseFade();

    TaskBase loading;
};

/// Loads the current level and starts it under the HUD.
class GameSequencerState : public LoadingSequencerState {
public:
    void OnExit(const Modules::UiKit::StateTransitionData& data) override;

private:
    Task Load(Modules::UiKit::StateTransitionData data) override;
};

/// The main menu, in front of the lobby or of the next level.
class MenuSequencerState : public LoadingSequencerState {
public:
    void OnEnter(const Modules::UiKit::StateTransitionData& data) override;
    void OnExit(const Modules::UiKit::StateTransitionData& data) override;

private:
    Task Load(Modules::UiKit::StateTransitionData data) override;
    static bool ShouldSkipLobby();
    void ShowLobby();

    Ref<Services::Lobby> _lobby;
};

}  // namespace Kestro::Gui
