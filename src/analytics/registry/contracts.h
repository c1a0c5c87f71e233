#pragma once

#include <any>

#include "analytics/boxed_value.h"

/// The small base framework: a registry of single objects by id, and the analytics hub that lives in it.
namespace Ombrik {

using Modules::Analytics::BoxedList;
using Modules::Analytics::BoxedMap;
using Modules::Analytics::BoxedValue;

/// Registry ids, grouped by hundreds: general services below 100, analytics from 601.
enum class StaticType {
    GameManager = 17,
    StaticPattern = 23,
    Files = 61,
    ResourcesLoader = 68,
    Analytics = 601,
    AnalyticsAppsFlyer = 602,
    AnalyticsAppMetrica = 603,
    AnalyticsFacebook = 604,
    AnalyticsFirebase = 607,
};
ENUM_NAMES(StaticType, GameManager, StaticPattern, Files, ResourcesLoader, Analytics, AnalyticsAppsFlyer,
           AnalyticsAppMetrica, AnalyticsFacebook, AnalyticsFirebase);

enum class Message { None = -1, DestroyStatic = 164, StaticInicialized = 50002 };

/// Plain values; an object travels as a `Ref<Object>`.
using MessageParameters = std::vector<std::any>;

/// An object that can be entered in the registry.
class IStatic {
public:
    virtual ~IStatic() = default;

    virtual bool IsEmpty() const = 0;
    virtual StaticType GetStaticType() const = 0;
    virtual void SaveInstance() = 0;
    virtual void DeleteInstance() = 0;
};

class ISubscriber {
public:
    virtual ~ISubscriber() = default;

    virtual std::string Description() const = 0;
    virtual void SetDescription(const std::string& value) = 0;
    virtual void Reaction(Message message, const MessageParameters& parameters) = 0;
};

class ISender {
public:
    virtual ~ISender() = default;

    virtual std::string Description() const = 0;
    virtual void SetDescription(const std::string& value) = 0;
    virtual const std::vector<Ref<ISubscriber>>& Subscribers() const = 0;
    virtual void AddSubscriber(const Ref<ISubscriber>& subscriber) = 0;
    virtual void RemoveSubscriber(const Ref<ISubscriber>& subscriber) = 0;
    virtual void Event(Message message, const MessageParameters& parameters = {}) = 0;
};

class IGameManager {
public:
    virtual ~IGameManager() = default;

    /// What every named event carries besides its own parameters.
    virtual BoxedMap GetGlobalParameters(const MessageParameters& parameters = {}) = 0;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// The hub writes the global parameters into `data`.
    virtual void SendEvent(const std::string& eventName, BoxedMap& data) = 0;
    virtual void SendADS(const std::string& eventName, const BoxedMap& data) = 0;
    virtual void SendBuffer() = 0;
};

// Contracts that the framework offers and this game has no use for.

class IId {
public:
    virtual ~IId() = default;

    virtual int Id() const = 0;
};

class IDestroyObject {
public:
    virtual ~IDestroyObject() = default;

    Callback<> OnDestroyObject;
};

class IUpdateObject {
public:
    virtual ~IUpdateObject() = default;

    Callback<> OnUpdate;
};

class IDevelopmentInfo {
public:
    virtual ~IDevelopmentInfo() = default;
};

class ICheatController {
public:
    virtual ~ICheatController() = default;
};

}  // namespace Ombrik
