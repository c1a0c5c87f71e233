#pragma once

#include "advertising/vocabulary.h"

namespace Modules::Advertising {

/// Every availability parameter, by module and name.
class AdAvailabilityParametersLib {
public:
    /// Replaces one of the same module and name, with a warning.
    void Add(const AdAvailabilityParameter& parameter);
    void Add(const std::vector<AdAvailabilityParameter>& parameters);
    /// Throws `KeyNotFoundError`.
    const AdAvailabilityParameter& GetAdAvailabilityParameter(AdModule module, const std::string& name) const;

private:
    OrderedMap<AdModule, OrderedMap<std::string, AdAvailabilityParameter>> adParameters;
};

/// A named moment for an ad, and the conditions under which it may show one.
class AdPlacementSpec : public Object {
public:
    using Parameters = std::vector<AdAvailabilityParameter>;

    AdPlacementSpec(AdModule module, std::string name, Parameters parameters,
                    General::PlacementCheck checker = nullptr);
    /// On top of the parameters that `existing` has now, and of whichever checker it has when asked.
    AdPlacementSpec(std::string name, std::shared_ptr<const AdPlacementSpec> existing, Parameters parameters = {},
                    General::PlacementCheck checker = nullptr);

    /// Stops at the first parameter that says no.
    bool IsAvailable() const;

    AdModule PlacementModule;
    std::string PlacementName;
    Parameters AdAvailabilityParameters;  ///< Lowest priority first.
    General::PlacementCheck PlacementAvailabilityChecker;

private:
    void SortAdAvailabilityParameters();
};

/// Every placement, by module and name.
class AdPlacementsController {
public:
    /// Replaces one of the same module and name.
    void AddPlacement(std::shared_ptr<AdPlacementSpec> spec);
    std::shared_ptr<AdPlacementSpec> GetPlacement(AdModule module, const std::string& name) const;
    /// An unknown name becomes a copy of the module's default placement.
    bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& name);

private:
    OrderedMap<AdModule, OrderedMap<std::string, std::shared_ptr<AdPlacementSpec>>> advertisingPlacements;
};

/// Turns the names in a placement's model into the parameters and the placement that they stand for.
class AdPlacementBuilder {
public:
    AdPlacementBuilder(const AdAvailabilityParametersLib& library, const AdPlacementsController& placements)
        : library(library), placements(placements) {}

    std::shared_ptr<AdPlacementSpec> CreatePlacementSpec(const AdPlacementModel& model) const;

private:
    const AdAvailabilityParametersLib& library;
    const AdPlacementsController& placements;
};

}  // namespace Modules::Advertising
