/*
 * Names screens and popups by text and defines the events that announce their showing and hiding.
 * UiKey wraps the name, and its Kind parameter, which no member uses, makes screen keys and popup
 * keys separate types. The constants convert to keys where one is expected, and the event
 * templates carry such a key by value together with the reason for the show.
 */
#pragma once

#include "engine/engine.h"
#include "framework/events/event_aggregator.h"

namespace Modules::UiKit {

/// The name of a screen or a popup. `Kind` keeps the two apart.
template <class Kind>
struct UiKey {
    UiKey() = default;
    // Implicit, like the next constructor, so a plain string can be passed where a key is
    // expected.
    UiKey(std::string name) : name(std::move(name)) {}
    UiKey(const char* name) : name(name) {}

    static UiKey FromString(std::string name) { return name; }
    static UiKey FromData(const DataValue& data) { return data.AsText(); }

    // The reference lives only as long as the key; copy the string to keep it longer.
    operator const std::string&() const { return name; }
    bool operator==(const UiKey&) const = default;

    std::string name;
};

// The constants are plain pointers, so comparing two of them with == compares addresses, while
// comparing a key with a constant compares the text.
struct UiScreenType {
    using ScreenDefinition = UiKey<UiScreenType>;

    static constexpr const char* Main = "Main";
    static constexpr const char* Ingame = "Ingame";
    static constexpr const char* ResultLose = "ResultLose";
    static constexpr const char* ResultWin = "ResultWin";
    static constexpr const char* ResultProgress = "ResultProgress";
    static constexpr const char* ChestRoom = "ChestRoom";
    static constexpr const char* SingleChest = "SingleChest";
    static constexpr const char* Collections = "Collections";
    static constexpr const char* Skins = "Skins";
    static constexpr const char* Shelter = "Shelter";
    static constexpr const char* ResultUnlock = "ResultUnlock";
    static constexpr const char* ThreeItemShop = "ThreeItemShop";
    static constexpr const char* PowerMeter = "PowerMeter";
    static constexpr const char* PowerMeter3D = "PowerMeter3D";
    static constexpr const char* Roulette = "Roulette";
    static constexpr const char* Builder = "Builder";
    static constexpr const char* Gallery = "Gallery";
};

struct UiPopupType {
    using PopupDefinition = UiKey<UiPopupType>;

    static constexpr const char* Common = "Common";
    static constexpr const char* RateUs = "RateUs";
    static constexpr const char* NoInternet = "NoInternet";
    static constexpr const char* DailyReward = "DailyReward";
    static constexpr const char* Settings = "Settings";
    static constexpr const char* Message = "Message";
    static constexpr const char* AdvertisingChoice = "AdvertisingChoice";
    static constexpr const char* Unlock = "Unlock";
    static constexpr const char* NewItemUnlock = "NewItemUnlock";
    static constexpr const char* RewardTickets = "RewardTickets";
};

using ScreenDefinition = UiScreenType::ScreenDefinition;
using PopupDefinition = UiPopupType::PopupDefinition;

struct UiBaseItemEvent : Arbel::Ioc::IEvent {
    explicit UiBaseItemEvent(std::string showReason) : ShowReason(std::move(showReason)) {}

    std::string ShowReason;
};

// One template serves both kinds, yet the screen and popup events are distinct types, so a handler
// can take one without the other.
template <class TKey>
struct UiBaseItemShowStarted : UiBaseItemEvent {
    UiBaseItemShowStarted(TKey key, std::string showReason)
        : UiBaseItemEvent(std::move(showReason)), Definition(std::move(key)) {}

    TKey Definition;
};

template <class TKey>
struct UiBaseItemHideStarted : UiBaseItemEvent {
    UiBaseItemHideStarted(TKey key, std::string showReason, std::string result)
        : UiBaseItemEvent(std::move(showReason)), Definition(std::move(key)), Result(std::move(result)) {}

    TKey Definition;
    std::string Result;
};

}  // namespace Modules::UiKit
