/*
 * Passes on what happens in the lobby: items shown and unlocked, the camera's flight and the skin
 * chosen. Each method raises exactly one event with its arguments unchanged. Nothing is
 * remembered, so a listener that subscribes late has missed what went before.
 */
#pragma once

#include "game_services/events/game_event.h"

namespace Kestro::Services {

/// The lobby and the choice of skins.
class LobbyEvents {
public:
    void ShowItem(TextArg itemId) const { ItemShown.Raise(itemId); }
    void UnlockItem(TextArg itemId) const { ItemUnlocked.Raise(itemId); }
    void HideUnlockItemPanel(TextArg itemId) const { ItemUnlockPanelHidden.Raise(itemId); }
    void ShowItemAfterUnlock(TextArg itemId) const { ItemShowedAfterUnlock.Raise(itemId); }
    void SetRoomActive(bool isActive) const { RoomSetActive.Raise(isActive); }
    void SetLobbyCamera() const { LobbyCameraSet.Raise(); }
    // The flight is reported in three steps: its start, the beginning of its finish with the time
    // that takes, and the finish. The group does not enforce this order; the caller must keep it.
    void StartFunFairCameraFly(Ref<Transform> cameraTransform) const { FunFairCameraFlyStarted.Raise(cameraTransform); }
    void BeginFunFairCameraFlyFinish(float timeToFinish) const { FunFairCameraFlyFinishBegan.Raise(timeToFinish); }
    void FinishFunFairCameraFly() const { FunFairCameraFlyFinished.Raise(); }
    void RequestFunFairSkip() const { FunFairSkipRequested.Raise(); }
    void StartNewTrophyFlight() const { NewTrophyFlightStarted.Raise(); }
    // Three texts stand side by side and the compiler cannot tell them apart, so keep the order
    // id, category, reason.
    void SelectSkin(TextArg id, TextArg category, TextArg reason, int unlockPrice) const {
        SkinSelected.Raise(id, category, reason, unlockPrice);
    }

    GameEvent<TextArg> ItemShown;
    GameEvent<TextArg> ItemUnlocked;
    GameEvent<TextArg> ItemUnlockPanelHidden;
    GameEvent<TextArg> ItemShowedAfterUnlock;
    GameEvent<bool> RoomSetActive;
    GameEvent<> LobbyCameraSet;
    GameEvent<Ref<Transform>> FunFairCameraFlyStarted;
    GameEvent<float> FunFairCameraFlyFinishBegan;
    GameEvent<> FunFairCameraFlyFinished;
    GameEvent<> FunFairSkipRequested;
    GameEvent<> NewTrophyFlightStarted;
    GameEvent<TextArg, TextArg, TextArg, int> SkinSelected;
};

}  // namespace Kestro::Services
