/*
 * Abstracts what modules need from the device and the player's profile: switches and counters,
 * system popups, the advertising identifier, localized texts and local notifications. The
 * interfaces do not call each other; each can be implemented and replaced alone. The one data
 * type, `NotificationData`, is filled by the caller and passed to the notification manager.
 */
#pragma once

#include "framework/startup/init_queue_service_attribute.h"

namespace Modules::General {

/// The player's switches and counters, for modules that do not know the game.
class IStatisticsManager {
public:
    virtual ~IStatisticsManager() = default;

    virtual bool IsVibrationEnabled() const = 0;
    virtual void SetIsVibrationEnabled(bool value) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    virtual int CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int value) = 0;
    virtual int CurrentKeysCount() const = 0;
    virtual void SetCurrentKeysCount(int value) = 0;
    virtual int CurrentStarsCount() const = 0;
    virtual void SetCurrentStarsCount(int value) = 0;
    virtual int SoftCurrency() const = 0;
    virtual void SetSoftCurrency(int value) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void SetCountryCode(const std::string& value) = 0;
    // Has no setter beside it, unlike the values above, so an implementation has to find the
    // answer itself.
    virtual bool IsLocatedInChina() const = 0;

    Event<int> OnCurrentLevelChanged;
};

/// The phone's own popups.
class ISystemPopupService {
public:
    virtual ~ISystemPopupService() = default;

    using Text = const std::string&;

    // Nothing here lets the player close it or reports that it closed, so the caller must pair it
    // with `HidePopupWithoutButtons`. That call takes no handle and cannot pick one popup among
    // several.
    virtual void ShowPopupWithoutButtons(Text title, Text message) = 0;
    virtual void HidePopupWithoutButtons() = 0;
    virtual void ShowPopUp(Text title, Text message, Text buttonTitle, Callback<> callback = nullptr) = 0;
    // Both callbacks may be empty. The layout flag comes last, so changing it means passing both
    // callbacks explicitly.
    virtual void ShowPopUpWithTwoButtons(Text title, Text message, Text firstButtonTitle, Text secondButtonTitle,
                                         Callback<> firstButtonCallback = nullptr,
                                         Callback<> secondButtonCallback = nullptr, bool isVerticalLayout = true) = 0;
};

class IAdvertisingIdentifier {
public:
    virtual ~IAdvertisingIdentifier() = default;

    // Delivers the identifier through the callback; the form below returns it as a task instead.
    virtual void GetAdvertisingIdentifier(Callback<const std::string&> callback, bool shouldResetCachedId = false) = 0;
    /// `delay` is the polling period, in milliseconds.
    virtual TaskOf<std::string> GetAdvertisingIdentifierAsync(int delay = 250, bool shouldResetCachedId = false) = 0;
};

/// The game ships without one.
class IHuaweiServices : public IInitializableService {
public:
    // An empty result means there is no identifier to give, which callers must tell apart from an
    // empty string.
    virtual std::optional<std::string> GetAdvertisingIdentifier() = 0;
};

class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    virtual std::string GetLocalizedText(const std::string& key) = 0;
    // Reports success in the return value and the text through `localizedText`; use it where a
    // missing key matters, since `GetLocalizedText` returns nothing but a string.
    virtual bool TryLocalize(const std::string& key, std::string& localizedText) = 0;
};

struct NotificationData {
    // Must be declared, because the constructor below suppresses the implicit one. It leaves both
    // optionals empty and the show count at 0.
    NotificationData() = default;
    // The title and the intent data come last because they may be omitted, so the parameter order
    // differs from the field order.
    NotificationData(std::string id, std::string text, DateTime fireDate, int showCount,
                     std::optional<std::string> title = {}, std::optional<std::string> intentData = {})
        : notificationId(std::move(id)),
          notificationTitle(std::move(title)),
          notificationText(std::move(text)),
          fireDate(fireDate),
          notificationShowCount(showCount),
          intentData(std::move(intentData)) {}

    std::string notificationId;
    std::optional<std::string> notificationTitle;
    std::string notificationText;
    DateTime fireDate;
    int notificationShowCount = 0;
    std::optional<std::string> intentData;
};

class INotificationManager {
public:
    virtual ~INotificationManager() = default;

    virtual bool AreNotificationsEnabled() const = 0;
    virtual void SetAreNotificationsEnabled(bool value) = 0;
    virtual OrderedMap<std::string, std::vector<std::string>> RegisteredNotificationsIdentifiers() const = 0;
    virtual void Initialize() = 0;
    // Takes the data by value, so a caller that is done with it can move it in. Check the result:
    // a refusal is reported as false.
    virtual bool RegisterLocalNotification(NotificationData data) = 0;
    virtual void UnregisterLocalNotification(const std::string& notificationId) = 0;
    virtual void ClearAllNotifications() = 0;
};

}  // namespace Modules::General
