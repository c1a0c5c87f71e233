/*
 * Decides whether a named moment may show an ad. The library holds reusable conditions, the
 * builder looks them up by key and combines them into a spec, and the controller files specs by
 * module and name and answers the question. A spec can build on an earlier one and take over its
 * conditions. Parameters must be in the library, and the earlier placement in the controller,
 * before the builder asks for them.
 */
#include "advertising/placements/ad_placements.h"

#include "framework/logging/custom_debug.h"

namespace Modules::Advertising {
namespace {

using General::CustomDebug;

// A missing checker counts as consent, so an empty one is not called.
bool Passes(const General::PlacementCheck& checker, const std::string& placement) {
    return !checker || checker(placement);
}

std::string MissingPlacement(AdModule module, const std::string& name) {
    return fmt::format("Can't find {0} placement for {1}", EnumName(module), name);
}

}  // namespace

void AdAvailabilityParametersLib::Add(const AdAvailabilityParameter& parameter) {
    auto& ofModule = adParameters[parameter.ParameterModule];
    if (ofModule.Contains(parameter.ParameterName)) {
        CustomDebug::LogWarning(fmt::format("Update {0} placement {1} availability",
                                            EnumName(parameter.ParameterModule), parameter.ParameterName));
    }
    ofModule.Set(parameter.ParameterName, parameter);
}

void AdAvailabilityParametersLib::Add(const std::vector<AdAvailabilityParameter>& parameters) {
    for (const AdAvailabilityParameter& parameter : parameters) Add(parameter);
}

const AdAvailabilityParameter& AdAvailabilityParametersLib::GetAdAvailabilityParameter(AdModule module,
                                                                                       const std::string& name) const {
    // The reference points into the library, so a later `Add` under the same name changes what it
    // shows. The builder copies the parameter at once.
    return adParameters.At(module).At(name);
}

AdPlacementSpec::AdPlacementSpec(AdModule module, std::string name, Parameters parameters,
                                 General::PlacementCheck checker)
    : PlacementModule(module),
      PlacementName(std::move(name)),
      AdAvailabilityParameters(std::move(parameters)),
      PlacementAvailabilityChecker(std::move(checker)) {
    SortAdAvailabilityParameters();
}

AdPlacementSpec::AdPlacementSpec(std::string name, std::shared_ptr<const AdPlacementSpec> existing,
                                 Parameters parameters, General::PlacementCheck checker)
    : PlacementModule(existing->PlacementModule),
      PlacementName(std::move(name)),
      AdAvailabilityParameters(std::move(parameters)) {
    // The inherited parameters are copied behind the new ones, and the stable sort keeps that
    // order among equals. Own priority 5 with inherited 1 and 5 gives inherited 1, own 5,
    // inherited 5. A condition found in both lists stays in twice.
    std::ranges::copy(existing->AdAvailabilityParameters, std::back_inserter(AdAvailabilityParameters));
    SortAdAvailabilityParameters();
    // Holds a share of `existing`, which therefore stays alive even after the controller replaces
    // it. Both checkers are given the new placement's name.
    const auto askBoth = [checker, existing](const std::string& placement) {
        // Stored first so that both checkers run even when this one refuses; a direct `&&` would
        // skip the second.
        const bool passesOwn = Passes(checker, placement);
        return Passes(existing->PlacementAvailabilityChecker, placement) && passesOwn;
    };
    PlacementAvailabilityChecker = {this, askBoth};
}

void AdPlacementSpec::SortAdAvailabilityParameters() {
    std::ranges::stable_sort(AdAvailabilityParameters, {}, &AdAvailabilityParameter::Priority);
}

bool AdPlacementSpec::IsAvailable() const {
    // Cheap or decisive conditions gain from a low priority value, as a refusal skips the rest.
    // The checker is asked last, once the parameters have passed.
    for (const AdAvailabilityParameter& parameter : AdAvailabilityParameters) {
        if (!parameter.IsAvailable(PlacementName)) return false;
    }
    return Passes(PlacementAvailabilityChecker, PlacementName);
}

void AdPlacementsController::AddPlacement(std::shared_ptr<AdPlacementSpec> spec) {
    // The key is taken from the spec now; changing its name or module later does not move the
    // entry.
    advertisingPlacements[spec->PlacementModule].Set(spec->PlacementName, spec);
}

std::shared_ptr<AdPlacementSpec> AdPlacementsController::GetPlacement(AdModule module, const std::string& name) const {
    const auto* ofModule = advertisingPlacements.Find(module);
    // Null stands for an unknown module and an unknown name alike.
    return ofModule ? ofModule->GetOr(name) : nullptr;
}

bool AdPlacementsController::IsAdModuleByPlacementAvailable(AdModule module, const std::string& name) {
    // A module with no placements has no default to fall back on either, so it is refused here.
    if (!advertisingPlacements.Contains(module)) {
        CustomDebug::LogError(MissingPlacement(module, name));
        return false;
    }
    if (const auto spec = GetPlacement(module, name)) return spec->IsAvailable();

    // Other modules use the default without a message.
    if (module == AdModule::Interstitial) {
        CustomDebug::LogWarning(MissingPlacement(module, name) + ". Default placements configuration will be used");
    }
    const auto fallback = GetPlacement(module, AdPlacementType::DefaultPlacement);
    if (!fallback) {
        CustomDebug::LogError(MissingPlacement(module, AdPlacementType::DefaultPlacement));
        return false;
    }
    // The copy bears the requested name, so conditions are asked about that placement and not the
    // default. Once filed, it is found directly, so the warning above is not repeated for it. A
    // default that is added later does not alter it.
    const auto copy = std::make_shared<AdPlacementSpec>(name, fallback);
    AddPlacement(copy);
    return copy->IsAvailable();
}

std::shared_ptr<AdPlacementSpec> AdPlacementBuilder::CreatePlacementSpec(const AdPlacementModel& model) const {
    AdPlacementSpec::Parameters parameters;
    for (const std::string& key : model.AvailabilityParametersKeys) {
        parameters.push_back(library.GetAdAvailabilityParameter(model.PlacementModule, key));
    }
    const General::PlacementCheck& checker = model.PlacementAvailabilityChecker;
    // An absent name and an empty one both mean that the placement stands alone.
    if (model.ExistedPlacementName.value_or("").empty()) {
        return std::make_shared<AdPlacementSpec>(model.PlacementModule, model.PlacementName, parameters, checker);
    }

    const auto existing = placements.GetPlacement(model.PlacementModule, *model.ExistedPlacementName);
    if (!existing) {
        throw ArgumentError(fmt::format("{0} placement with name {1} doesn't exist", EnumName(model.PlacementModule),
                                        model.PlacementName));
    }
    return std::make_shared<AdPlacementSpec>(model.PlacementName, existing, parameters, checker);
}

}  // namespace Modules::Advertising
