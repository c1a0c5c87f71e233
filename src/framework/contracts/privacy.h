/*
 * Supplies the types for consent and personal data: event markers, the texts of the two system
 * popups, and the interfaces that hold the deletion flag and the tracking status.
 * `PrivacyPopupContentTexts` maps a popup type to its texts and leaves the texts themselves to
 * derived classes. When the texts change, an event without arguments tells listeners to ask again.
 */
#pragma once

#include "framework/events/event_aggregator.h"

namespace Modules::General {

enum class UserAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
enum class SystemPopupType { None = 0, First = 1, Second = 2 };

// The marker events have no fields; their type is the whole message.
struct PrivacyPersonalDataDeletingDetected : Arbel::Ioc::IEvent {};
struct PrivacyFirstGdprPopupReadyToShow : Arbel::Ioc::IEvent {};

/// The texts of one system popup.
struct PopupContentTexts {
    // clang-format off
    PopupContentTexts& WithHeader(std::string text) { Header = std::move(text); return *this; }
    // Changes this object and returns a reference to it, so calls can be chained. A chain begun on
    // a temporary must be copied before the full expression ends.
    PopupContentTexts& WithMessage(std::string text) { Message = std::move(text); return *this; }
    PopupContentTexts& WithFirstButtonText(std::string text) { FirstButtonText = std::move(text); return *this; }
    PopupContentTexts& WithSecondButtonText(std::string text) { SecondButtonText = std::move(text); return *this; }
    // clang-format on

    void UpdateAll(std::string header, std::string message, std::string firstButtonText, std::string secondButtonText) {
        *this = {std::move(header), std::move(message), std::move(firstButtonText), std::move(secondButtonText)};
    }

    // `UpdateAll` fills these four by position. As all are strings, reordering them would still
    // compile but swap the texts.
    std::string Header;
    std::string Message;
    std::string FirstButtonText;
    std::string SecondButtonText;
};

class IPrivacyPopupContentTexts {
public:
    virtual ~IPrivacyPopupContentTexts() = default;

    virtual PopupContentTexts FirstSystemPopupContentTexts() const = 0;
    virtual PopupContentTexts SecondSystemPopupContentTexts() const = 0;
    // Gives copies, so texts fetched earlier do not follow a later change.
    virtual std::optional<PopupContentTexts> OfType(SystemPopupType systemPopupType) const = 0;

    Event<> OnSystemPopupsContentTextsChanged;
};

class PrivacyPopupContentTexts : public IPrivacyPopupContentTexts {
public:
    // `None` is a valid question with an empty answer, whereas a value outside the enum, such as a
    // cast 3, throws with the text "systemPopupType: 3".
    std::optional<PopupContentTexts> OfType(SystemPopupType systemPopupType) const override {
        if (systemPopupType == SystemPopupType::None) return std::nullopt;
        if (systemPopupType == SystemPopupType::First) return FirstSystemPopupContentTexts();
        if (systemPopupType == SystemPopupType::Second) return SecondSystemPopupContentTexts();
        throw OutOfRangeError(fmt::format("systemPopupType: {}", static_cast<int>(systemPopupType)));
    }
};

class IPrivacyManager {
public:
    virtual ~IPrivacyManager() = default;

    virtual bool WasPersonalDataDeleted() const = 0;
    virtual void SetWasPersonalDataDeleted(bool value) = 0;
};

/// The game ships without one.
class IAtTrackingManager {
public:
    virtual ~IAtTrackingManager() = default;

    virtual UserAuthorizationStatus AuthorizationStatus() const = 0;
    // The callback brings no status; read `AuthorizationStatus` once it has run.
    virtual void Initialize(Callback<> onCompleteCallback) = 0;
};

}  // namespace Modules::General
