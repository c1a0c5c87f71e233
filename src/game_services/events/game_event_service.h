/*
 * Gathers the event groups behind one interface, so that senders and listeners need a single
 * service to reach each other. A sender takes a group and calls one of its methods, which raises
 * the matching event; a listener takes the same group and subscribes to that event. The service
 * does no routing or filtering itself. Including this header brings in the full definition of each
 * group.
 */
#pragma once

#include "game_services/events/app_events.h"
#include "game_services/events/chest_events.h"
#include "game_services/events/level_events.h"
#include "game_services/events/lobby_events.h"
#include "game_services/events/meta_events.h"
#include "game_services/events/theme_events.h"

namespace Kestro::Services {

/// The game's own notifications, in groups. They arrive at once, in the order of subscription.
class IGameEventService {
public:
    virtual ~IGameEventService() = default;

    // The return types are written with Services:: because most methods here bear the name of
    // their type, and inside the class the plain name would mean the method.
    virtual Services::ResultEvents& ResultEvents() = 0;
    virtual Services::GalleryEvents& GalleryEvents() = 0;
    virtual Services::ShopEvents& ShopEvents() = 0;
    virtual Services::ChestEvents& ChestEvents() = 0;
    // The money event is static, so a listener that goes through CurrencyEvents::MoneyChanged()
    // hears the same changes as one that comes through this group.
    virtual Services::CurrencyEvents& CurrencyEvents() = 0;
    virtual Services::KeyEvents& KeyEvents() = 0;
    virtual Services::LevelEvents& LevelEvents() = 0;
    virtual Services::LobbyEvents& LobbyEvents() = 0;
    virtual Services::TutorialEvents& TutorialEvents() = 0;
    virtual Services::RouletteEvents& RouletteEvents() = 0;
    virtual Services::BuilderGameEvents& BuilderEvents() = 0;
    virtual Services::TechnicalEvents& TechnicalEvents() = 0;
    virtual Services::SettingsEvents& SettingsEvents() = 0;
    virtual Services::GameStateEvents& GameStateEvents() = 0;
    // This group also keeps a value, the current theme. SetTheme changes it and is not const,
    // unlike the methods that just raise an event.
    virtual Services::ThemeEvents& ThemeEvents() = 0;
};

// Owns one object of each group and lends it by reference. Such a reference is good only while the
// service lives, so fetch the group through the service rather than storing it for longer.
class GameEventService : public Object, public IGameEventService {
public:
    Services::ResultEvents& ResultEvents() override { return resultEvents; }
    Services::GalleryEvents& GalleryEvents() override { return galleryEvents; }
    Services::ShopEvents& ShopEvents() override { return shopEvents; }
    Services::ChestEvents& ChestEvents() override { return chestEvents; }
    Services::CurrencyEvents& CurrencyEvents() override { return currencyEvents; }
    Services::KeyEvents& KeyEvents() override { return keyEvents; }
    Services::LevelEvents& LevelEvents() override { return levelEvents; }
    Services::LobbyEvents& LobbyEvents() override { return lobbyEvents; }
    Services::TutorialEvents& TutorialEvents() override { return tutorialEvents; }
    Services::RouletteEvents& RouletteEvents() override { return rouletteEvents; }
    Services::BuilderGameEvents& BuilderEvents() override { return builderEvents; }
    Services::TechnicalEvents& TechnicalEvents() override { return technicalEvents; }
    Services::SettingsEvents& SettingsEvents() override { return settingsEvents; }
    Services::GameStateEvents& GameStateEvents() override { return gameStateEvents; }
    Services::ThemeEvents& ThemeEvents() override { return themeEvents; }

private:
    // Held by value, so a group exists from the construction of the service and an accessor has no
    // null case.
    Services::ResultEvents resultEvents;
    Services::GalleryEvents galleryEvents;
    Services::ShopEvents shopEvents;
    Services::ChestEvents chestEvents;
    Services::CurrencyEvents currencyEvents;
    Services::KeyEvents keyEvents;
    Services::LevelEvents levelEvents;
    Services::LobbyEvents lobbyEvents;
    Services::TutorialEvents tutorialEvents;
    Services::RouletteEvents rouletteEvents;
    Services::BuilderGameEvents builderEvents;
    Services::TechnicalEvents technicalEvents;
    Services::SettingsEvents settingsEvents;
    Services::GameStateEvents gameStateEvents;
    Services::ThemeEvents themeEvents;
};

}  // namespace Kestro::Services
