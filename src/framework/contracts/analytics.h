/*
 * Splits analytics into small sending interfaces and builds the larger roles from them. Events and
 * user properties each come in three forms: untyped, aimed at one provider type, or aimed at
 * several. The manager offers all six, the processor leaves out the forms for several types, and a
 * single provider has just the untyped ones. A processor receives its providers through
 * `Initialize` and can then be asked for one by type.
 */
#pragma once

#include "framework/startup/initializable.h"

namespace Modules::General {

using EventParameters = OrderedMap<std::string, std::string>;

// The typed forms name the provider wrappers that are to receive the call.

class IEventLogger {
public:
    virtual ~IEventLogger() = default;

    virtual void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) = 0;
};

// The target is a runtime `std::type_index`, so a caller writes `typeid(X)` and no template is
// needed on a virtual function.
class ITypedEventLogger {
public:
    virtual ~ITypedEventLogger() = default;

    virtual void SendEvent(std::type_index type, const std::string& eventName,
                           const EventParameters& parameters = {}) = 0;
};

class IMultipleTypedEventLogger {
public:
    virtual ~IMultipleTypedEventLogger() = default;

    virtual void SendEvent(const std::vector<std::type_index>& types, const std::string& eventName,
                           const EventParameters& parameters = {}) = 0;
};

class IUserPropertySetter {
public:
    virtual ~IUserPropertySetter() = default;

    virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
};

class ITypedUserPropertySetter {
public:
    virtual ~ITypedUserPropertySetter() = default;

    virtual void SetUserProperty(std::type_index type, const std::string& propertyName,
                                 const std::string& propertyValue) = 0;
};

class IMultipleTypedUserPropertySetter {
public:
    virtual ~IMultipleTypedUserPropertySetter() = default;

    virtual void SetUserProperty(const std::vector<std::type_index>& types, const std::string& propertyName,
                                 const std::string& propertyValue) = 0;
};

// The using-declarations are required: the same function name inherited from several bases is
// ambiguous in C++, even when the parameters differ. A new base with a `SendEvent` of its own
// needs one too.
class IAnalyticsManager : public IEventLogger,
                          public ITypedEventLogger,
                          public IMultipleTypedEventLogger,
                          public IUserPropertySetter,
                          public ITypedUserPropertySetter,
                          public IMultipleTypedUserPropertySetter {
public:
    using IEventLogger::SendEvent;
    using IMultipleTypedEventLogger::SendEvent;
    using IMultipleTypedUserPropertySetter::SetUserProperty;
    using ITypedEventLogger::SendEvent;
    using ITypedUserPropertySetter::SetUserProperty;
    using IUserPropertySetter::SetUserProperty;
};

/// One analytics provider.
class IAnalyticsService : public IInitializable, public IEventLogger, public IUserPropertySetter {
public:
    virtual bool IsAsyncWorkAvailable() const = 0;
    virtual void SetDeviceId(const std::string& userId) = 0;
};

// The sending bases are inherited non-virtually. A class deriving from both this and
// `IAnalyticsManager` would hold two `IEventLogger` parts, and converting it to that base would be
// ambiguous.
class IAnalyticsProcessor : public virtual IInitializationResultNotifier,
                            public IEventLogger,
                            public ITypedEventLogger,
                            public IUserPropertySetter,
                            public ITypedUserPropertySetter {
public:
    using IEventLogger::SendEvent;
    using ITypedEventLogger::SendEvent;
    using ITypedUserPropertySetter::SetUserProperty;
    using IUserPropertySetter::SetUserProperty;

    virtual void Initialize(const Ioc::ServiceList<IAnalyticsService>& analyticsServices) = 0;
    virtual Ref<IAnalyticsService> GetService(std::type_index type) = 0;

    // Passes the index of `T` to the virtual overload and converts the answer with `As<T>`. An
    // override of that overload hides this template in the derived class unless a
    // using-declaration brings it back.
    template <class T>
    Ref<T> GetService() {
        return GetService(typeid(T)).template As<T>();
    }
};

class IAnalyticsManagerSettings {
public:
    virtual ~IAnalyticsManagerSettings() = default;

    virtual Ioc::ServiceList<IAnalyticsService> Services() const = 0;
};

}  // namespace Modules::General
