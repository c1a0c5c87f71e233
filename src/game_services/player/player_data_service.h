/*
 * Gives the game typed access to the player's saved progress, flags and indexes. The
 * implementation keeps no copies of these values: a getter asks the preference store on the spot
 * and sees what a setter has just written. What a new player sees is therefore decided by the
 * default in the getter and not by a setup step. The level alone is corrected on reading and
 * announced on change; other numbers go in and out as they are.
 */
#pragma once

#include <algorithm>

#include "game_services/events/game_event_service.h"
#include "game_services/player/prefs_keys.h"
#include "game_services/skins/skins.h"

namespace Kestro::Services {

/// The player's progress and one-time flags.
class IPlayerDataService {
public:
    virtual ~IPlayerDataService() = default;

    /// Far beyond any player, and far enough below the int's end that the levels ahead of it still count.
    static constexpr int MostLevel = 1'000'000;

    /// From 1 to `MostLevel`.
    virtual int CurrentLevel() const = 0;
    // Takes the value as it is: the range is applied by `CurrentLevel`, so after a 0 the getter
    // gives 1. Listeners are told on every call, even when the level stays the same.
    virtual void SetCurrentLevel(int value) = 0;
    // Has no setter: the implementation raises it itself as each result is prepared.
    virtual int MatchesPlayed() const = 0;
    // The type is qualified because inside the class the plain name `Skins` means this method.
    virtual Ref<Services::Skins> Skins() = 0;
    /// An index into the themes' unlock order.
    virtual int CurrentTheme() const = 0;
    virtual void SetCurrentTheme(int value) = 0;
    virtual bool WasFirstSegmentCompleted() const = 0;
    virtual void SetWasFirstSegmentCompleted(bool value) = 0;
    virtual bool IsFirstVisit() const = 0;
    virtual void SetIsFirstVisit(bool value) = 0;
    virtual bool IsFirstRouletteSpin() const = 0;
    virtual void SetIsFirstRouletteSpin(bool value) = 0;
    virtual bool WasValveTutorialCompleted() const = 0;
    virtual void SetWasValveTutorialCompleted(bool value) = 0;
    virtual bool WasBuilderTutorialCompleted() const = 0;
    virtual void SetWasBuilderTutorialCompleted(bool value) = 0;
    virtual bool WasDecorTutorialCompleted() const = 0;
    virtual void SetWasDecorTutorialCompleted(bool value) = 0;
    virtual bool WasPinTutorialCompleted() const = 0;
    virtual void SetWasPinTutorialCompleted(bool value) = 0;
    virtual bool WasSandTutorialCompleted() const = 0;
    virtual void SetWasSandTutorialCompleted(bool value) = 0;
    virtual bool WasChestRoomShowed() const = 0;
    virtual void SetWasChestRoomShowed(bool value) = 0;
    virtual bool WereNotificationsCreated() const = 0;
    virtual void SetWereNotificationsCreated(bool value) = 0;
    // -1 until an index has been stored, so check for it before using the value to index a list.
    virtual int CurrentChestsListIndex() const = 0;
    virtual void SetCurrentChestsListIndex(int value) = 0;
    virtual int CurrentNineChestsListIndex() const = 0;
    virtual void SetCurrentNineChestsListIndex(int value) = 0;
    virtual int ThreeItemsShopType() const = 0;
    virtual void SetThreeItemsShopType(int value) = 0;
    virtual bool IsFirstPetAppiaringInLobby() const = 0;
    virtual void SetIsFirstPetAppiaringInLobby(bool value) = 0;
    virtual bool IsFirstPetAppiaringInGame() const = 0;
    virtual void SetIsFirstPetAppiaringInGame(bool value) = 0;
    // Reads as true when nothing is stored, unlike the other flags named `Was`.
    virtual bool WasMenuAnimationShown() const = 0;
    virtual void SetWasMenuAnimationShown(bool value) = 0;
    // Each mechanics type has a key of its own, and once it is set nothing in this interface
    // clears it again.
    virtual bool WasLevelPopupShown(Drennick::Pipes::SpecialMechanicsType specialMechanicsType) const = 0;
    virtual void SetLevelPopupShown(Drennick::Pipes::SpecialMechanicsType specialMechanicsType) = 0;

    Event<int> CurrentLevelChanged;  ///< Gives the previous level; the new one is stored by then.
};

/// Each value is one key of the preference store.
class PlayerDataServiceImpl : public Object, public IPlayerDataService {
public:
    // The event service is needed only to subscribe here and isn't kept as a member. A level
    // change made by the transfer of an old save can't reach a listener, as nobody holds the new
    // object yet.
    PlayerDataServiceImpl(Ref<IPrefsService> prefsService, const Ref<IGameEventService>& gameEventService);

    /// Levels count from 1: a stored level outside 1 to `MostLevel` is damaged.
    int CurrentLevel() const override {
        // A missing key gives 1, a stored 0 or -5 gives 1, and 2,000,000 gives 1,000,000. Only the
        // answer is corrected; the store keeps its value until the next `SetCurrentLevel`.
        return std::clamp(prefsService->GetInt(PrefsKeys::LevelNumber, 1), 1, MostLevel);
    }
    void SetCurrentLevel(int value) override;
    // Relies on the store's own default of 0, so a new player's first result makes it 1.
    int MatchesPlayed() const override { return prefsService->GetInt(PrefsKeys::MatchesPlayed); }
    // Points at the member, so every caller shares one `Skins`, and the result must not be used
    // after this service is gone.
    Ref<Services::Skins> Skins() override { return &skins; }

    // clang-format off
    int CurrentTheme() const override { return prefsService->GetInt(PrefsKeys::Themes::CurrentThemeType); }
    void SetCurrentTheme(int value) override { prefsService->SetInt(PrefsKeys::Themes::CurrentThemeType, value); }
    // Absent means not completed, from `GetBool`'s default of false.
    bool WasFirstSegmentCompleted() const override { return prefsService->GetBool(PrefsKeys::WasFirstSegmentCompletedKey); }
    void SetWasFirstSegmentCompleted(bool value) override { prefsService->SetBool(PrefsKeys::WasFirstSegmentCompletedKey, value); }
    // Absent means true: a new player is on the first visit until a caller stores false. Without
    // the explicit default every new save would look visited.
    bool IsFirstVisit() const override { return prefsService->GetBool(PrefsKeys::IsFirstVisit, true); }
    void SetIsFirstVisit(bool value) override { prefsService->SetBool(PrefsKeys::IsFirstVisit, value); }
    bool IsFirstRouletteSpin() const override { return prefsService->GetBool(PrefsKeys::Roulette::IsFirstRouletteSpin, true); }
    void SetIsFirstRouletteSpin(bool value) override { prefsService->SetBool(PrefsKeys::Roulette::IsFirstRouletteSpin, value); }
    bool WasValveTutorialCompleted() const override { return prefsService->GetBool(PrefsKeys::WasValveTutorialCompleted); }
    void SetWasValveTutorialCompleted(bool value) override { prefsService->SetBool(PrefsKeys::WasValveTutorialCompleted, value); }
    bool WasBuilderTutorialCompleted() const override { return prefsService->GetBool(PrefsKeys::WasBuilderTutorialCompleted); }
    void SetWasBuilderTutorialCompleted(bool value) override { prefsService->SetBool(PrefsKeys::WasBuilderTutorialCompleted, value); }
    bool WasDecorTutorialCompleted() const override { return prefsService->GetBool(PrefsKeys::WasDecorTutorialCompleted); }
    void SetWasDecorTutorialCompleted(bool value) override { prefsService->SetBool(PrefsKeys::WasDecorTutorialCompleted, value); }
    bool WasPinTutorialCompleted() const override { return prefsService->GetBool(PrefsKeys::WasPinTutorialCompleted); }
    void SetWasPinTutorialCompleted(bool value) override { prefsService->SetBool(PrefsKeys::WasPinTutorialCompleted, value); }
    bool WasSandTutorialCompleted() const override { return prefsService->GetBool(PrefsKeys::WasSandTutorialCompleted); }
    void SetWasSandTutorialCompleted(bool value) override { prefsService->SetBool(PrefsKeys::WasSandTutorialCompleted, value); }
    bool WasChestRoomShowed() const override { return prefsService->GetBool(PrefsKeys::WasChestRoomShowed); }
    void SetWasChestRoomShowed(bool value) override { prefsService->SetBool(PrefsKeys::WasChestRoomShowed, value); }
    bool WereNotificationsCreated() const override { return prefsService->GetBool(PrefsKeys::WereNotificationsCreated); }
    void SetWereNotificationsCreated(bool value) override { prefsService->SetBool(PrefsKeys::WereNotificationsCreated, value); }
    int CurrentChestsListIndex() const override { return prefsService->GetInt(PrefsKeys::Chests::CurrentListIndex, -1); }
    void SetCurrentChestsListIndex(int value) override { prefsService->SetInt(PrefsKeys::Chests::CurrentListIndex, value); }
    int CurrentNineChestsListIndex() const override { return prefsService->GetInt(PrefsKeys::Chests::CurrentNineChestsListIndex, -1); }
    void SetCurrentNineChestsListIndex(int value) override { prefsService->SetInt(PrefsKeys::Chests::CurrentNineChestsListIndex, value); }
    // Starts at 1 when nothing is stored, where the chest indexes start at -1.
    int ThreeItemsShopType() const override { return prefsService->GetInt(PrefsKeys::Shop::ItemTypeIndex, 1); }
    void SetThreeItemsShopType(int value) override { prefsService->SetInt(PrefsKeys::Shop::ItemTypeIndex, value); }
    bool IsFirstPetAppiaringInLobby() const override { return prefsService->GetBool(PrefsKeys::IsFirstPetAppiaringInLobby, true); }
    void SetIsFirstPetAppiaringInLobby(bool value) override { prefsService->SetBool(PrefsKeys::IsFirstPetAppiaringInLobby, value); }
    bool IsFirstPetAppiaringInGame() const override { return prefsService->GetBool(PrefsKeys::IsFirstPetAppiaringInGame, true); }
    void SetIsFirstPetAppiaringInGame(bool value) override { prefsService->SetBool(PrefsKeys::IsFirstPetAppiaringInGame, value); }
    bool WasMenuAnimationShown() const override { return prefsService->GetBool(PrefsKeys::WasMenuAnimationShown, true); }
    void SetWasMenuAnimationShown(bool value) override { prefsService->SetBool(PrefsKeys::WasMenuAnimationShown, value); }
    // clang-format on

    bool WasLevelPopupShown(Drennick::Pipes::SpecialMechanicsType specialMechanicsType) const override;
    void SetLevelPopupShown(Drennick::Pipes::SpecialMechanicsType specialMechanicsType) override;

private:
    // Called from the constructor once `prefsService` is set, and does nothing when the old key is
    // absent.
    void TransferLegacyLevel();

    // Must stay above `skins`: members are initialised in the order of declaration, and `skins` is
    // built from this one.
    Ref<IPrefsService> prefsService;
    Services::Skins skins;
};

}  // namespace Kestro::Services
