/*
 * Declares the interfaces through which A/B records and their manifest are supplied, stored and
 * queried. An IAbTestService hands out records by type, takes a manifest model through SetManifest
 * and loads its stored state as IAbTestServiceData. The manifest model is made of an A/B part and
 * a remote config part.
 */
#pragma once

#include <typeindex>

#include "engine/engine.h"

namespace Modules::General {

/// The marker of an A/B record. With no A/B service, a record keeps its defaults.
class IAbTestData {
public:
    // Makes records polymorphic, which the dynamic cast in GetTestData needs, and lets them be
    // deleted through this base.
    virtual ~IAbTestData() = default;
};

/// An A/B record of the advertising layer.
class IAdvertisingAbTestData : public IAbTestData {};

class IAbTestManifestInfo {
public:
    virtual ~IAbTestManifestInfo() = default;

    virtual std::string AbTestGroupName() const = 0;
    virtual void SetAbTestGroupName(const std::string& value) = 0;
    virtual std::string ETag() const = 0;
    virtual void SetETag(const std::string& value) = 0;
};

class IAbTestServiceData {
public:
    virtual ~IAbTestServiceData() = default;

    virtual std::string ManifestVersion() const = 0;
    virtual void SetManifestVersion(const std::string& value) = 0;
    virtual DataValue ManifestData() const = 0;
    virtual void SetManifestData(const DataValue& value) = 0;
    virtual bool IsModified() const = 0;
    virtual std::shared_ptr<IAbTestManifestInfo> GetManifestInfo() const = 0;
    // Pairs with IsModified; this interface has no call that takes the mark back.
    virtual void SetModified() = 0;
};

class IAbTestDataModel {
public:
    virtual ~IAbTestDataModel() = default;

    virtual int Percent() const = 0;
    virtual void SetPercent(int value) = 0;
    virtual DataValue Data() const = 0;
    virtual void SetData(const DataValue& value) = 0;
    // Not const, so a draw may change the model. The pair has the types that SetManifest takes as
    // groupName and groupData.
    virtual std::pair<std::string, DataValue> GetRandomTestData() = 0;
};

class IRemoteConfigModel {
public:
    virtual ~IRemoteConfigModel() = default;

    virtual std::string Version() const = 0;
    virtual void SetVersion(const std::string& value) = 0;
    virtual DataValue Data() const = 0;
    virtual void SetData(const DataValue& value) = 0;
};

class IAbTestManifestModel {
public:
    virtual ~IAbTestManifestModel() = default;

    // A shared pointer can be null, so a caller has to allow for a manifest without this part or
    // the remote config.
    virtual std::shared_ptr<IAbTestDataModel> AbTest() const = 0;
    virtual void SetAbTest(const std::shared_ptr<IAbTestDataModel>& value) = 0;
    virtual std::shared_ptr<IRemoteConfigModel> RemoteConfig() const = 0;
    virtual void SetRemoteConfig(const std::shared_ptr<IRemoteConfigModel>& value) = 0;
};

/// Supplies A/B records. The game ships without one.
class IAbTestService {
public:
    virtual ~IAbTestService() = default;

    using Records = OrderedMap<std::type_index, std::shared_ptr<IAbTestData>>;

    virtual bool IsReady() const = 0;
    // Returns the map by value, so adding to the result does not reach the service; a changed set
    // goes back through SetTestsData.
    virtual Records TestsData() const = 0;
    virtual void SetTestsData(const Records& value) = 0;
    virtual bool ShouldUseTestUrl() const = 0;
    virtual void SetShouldUseTestUrl(bool value) = 0;
    virtual std::shared_ptr<IAbTestManifestModel> RemoteManifestModel() const = 0;
    virtual std::string GetDefaultGroupName() const = 0;
    virtual std::string CurrentGroupName() const = 0;
    virtual std::shared_ptr<IAbTestData> GetTestData(std::type_index type) = 0;
    virtual std::shared_ptr<IAbTestServiceData> LoadServiceData() = 0;
    virtual void SetManifest(std::shared_ptr<IAbTestManifestModel> model, const std::string& groupName,
                             const DataValue& groupData, const std::string& eTag) = 0;
    virtual void ResetAbTestData() = 0;

    // A class that overrides the virtual GetTestData hides this template, so call it through an
    // IAbTestService reference or bring it in with a using declaration.
    template <class T>
    std::shared_ptr<T> GetTestData() {
        // The argument selects the virtual overload, as T cannot be deduced from it. The cast
        // gives null when there is no record or it is of another type.
        return std::dynamic_pointer_cast<T>(GetTestData(typeid(T)));
    }
};

class IEventsSamplingService {
public:
    virtual ~IEventsSamplingService() = default;

    virtual bool IsBlockingEventsEnabledForModule(const std::string& moduleName) = 0;
    virtual std::vector<std::string> FindBlockedEventsListForModule(const std::string& moduleName) = 0;
};

}  // namespace Modules::General
