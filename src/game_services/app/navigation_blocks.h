#pragma once

#include "game_services/player/currency_service.h"
#include "game_services/player/player_data_service.h"

namespace Kestro::Services {

/// One link of a chain that decides who takes over the navigation.
class INavigationBlock {
public:
    virtual ~INavigationBlock() = default;
    /// True takes the navigation and stops the chain.
    virtual bool TryRetainNavigation() = 0;
};

/// A block that asks a callback.
class NavigationBlockFunc : public INavigationBlock {
public:
    explicit NavigationBlockFunc(Delegate<bool()> func) : func(std::move(func)) {}
    bool TryRetainNavigation() override { return func(); }

private:
    Delegate<bool()> func;
};

/// Blocks in order; a run can start from any of them.
class NavigationBlocksQueue {
public:
    using Node = std::list<std::shared_ptr<INavigationBlock>>::iterator;

    Node Append(std::shared_ptr<INavigationBlock> block) {
        return navigationBlocks.insert(navigationBlocks.end(), std::move(block));
    }
    Node Append(Delegate<bool()> func) { return Append(std::make_shared<NavigationBlockFunc>(std::move(func))); }

    void RunFrom(std::optional<Node> node) {
        Node current = node.value_or(navigationBlocks.end());
        while (current != navigationBlocks.end() && !(*current)->TryRetainNavigation()) ++current;
    }

private:
    std::list<std::shared_ptr<INavigationBlock>> navigationBlocks;
};

/// Holds the player at the lobby's welcome panel.
class LobbyUnlockWelcomeNavigationBlock : public INavigationBlock {
public:
    LobbyUnlockWelcomeNavigationBlock(Ref<ICurrencyService> currencyService, Ref<IPrefsService> prefsService,
                                      Ref<IPlayerDataService> playerDataService)
        : currencyService(std::move(currencyService)),
          prefsService(std::move(prefsService)),
          playerDataService(std::move(playerDataService)) {}

    bool TryRetainNavigation() override { return true; }
    void WriteShowLevel(int levelNow) {
        prefsService->SetInt(PrefsKeys::Lobby::LobbyUnlockWelcomePanelLatestShowLevel, levelNow);
    }

private:
    Ref<ICurrencyService> currencyService;
    Ref<IPrefsService> prefsService;
    Ref<IPlayerDataService> playerDataService;
};

}  // namespace Kestro::Services
