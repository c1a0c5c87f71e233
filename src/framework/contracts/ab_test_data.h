#pragma once

#include "framework/contracts/ab_testing.h"
#include "framework/ioc/type_key.h"
#include "framework/singletons/scriptable_singleton.h"

namespace Modules::General {

/// Which privacy popup the system's version calls for.
class AbTestPopupData : public IAbTestData {
public:
    /// Two to four components; a missing one counts as less than 0.
    using Version = std::vector<int>;

    static constexpr const char* DefaultTargetIosVersion = "14.5";
    static constexpr const char* DefaultCurrentIosVersion = "1.0";

    std::string AttPopupTargetIosVersion() const;
    /// Throws `FormatError` for a text that is no version.
    void SetAttPopupTargetIosVersion(std::string_view text) { targetIosVersion = Parse(text); }
    const Version& CurrentIosVersion() const { return currentIosVersion; }
    bool IsShowAttPopup() const { return currentIosVersion >= targetIosVersion; }
    bool IsShowGdprPopup() const { return currentIosVersion < targetIosVersion; }

private:
    static Version Parse(std::string_view text);

    Version targetIosVersion = Parse(DefaultTargetIosVersion);
    Version currentIosVersion = Parse(DefaultCurrentIosVersion);
};

struct RemoteAvailabilityAbTestData : IAbTestData {
    bool IsApplicationEnabled = true;
};

/// Which of an analytics provider's events to drop, and how often.
struct SamplingAbTestData : IAbTestData {
    SamplingAbTestData();

    int SamplingDropPercent = 95;
    std::vector<std::string> SamplingDropEvents;
};

struct ModulesSamplingAbTestData : IAbTestData {
    ModulesSamplingAbTestData();

    bool IsSamplingMigrationAllowed = false;
    OrderedMap<std::string, SamplingAbTestData> SamplingTestDataPerModule;  ///< By the provider wrapper's full name.
};

/// Marks a field as an A/B record that the application needs.
struct RequiredAbData {};

/// The A/B record types that the application needs.
class RequiredAbDataStorage : public ScriptableSingleton<RequiredAbDataStorage> {
public:
    void AddTestData(const Arbel::Ioc::TypeKey& type);
    void RemoveTestData(const Arbel::Ioc::TypeKey& type);
    /// A name that is no known type gives an empty key.
    std::vector<Arbel::Ioc::TypeKey> GetAllTestDataTypes() const;

private:
    std::vector<std::string> requiredAbDataClasses;
    std::vector<Arbel::Ioc::TypeKey> knownTypes{{&typeid(AbTestPopupData)},
                                                {&typeid(RemoteAvailabilityAbTestData)},
                                                {&typeid(SamplingAbTestData)},
                                                {&typeid(ModulesSamplingAbTestData)}};

    AUTHORED_FIELDS(RequiredAbDataStorage, Asset, requiredAbDataClasses);
};

}  // namespace Modules::General
