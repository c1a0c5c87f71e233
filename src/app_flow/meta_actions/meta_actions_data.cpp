/*
 * Checks a schedule for missing, duplicate, undefined and empty rows. FindProblems gathers the
 * messages, and ValidateData turns an empty list of them into success.
 */
#include "app_flow/meta_actions/meta_actions_data.h"

namespace Kestro::Gui {

namespace {

std::vector<std::string> FindProblems(const std::vector<MetaActionConfig>& configs) {
    std::set<MetaActionType> types;
    // The set drops repeats, which the size comparison below relies on: rows RateUs, RateUs and
    // Building give two types for three rows, hence a duplicate.
    for (const MetaActionConfig& config : configs) types.insert(config.type);
    std::string missing;
    for (const MetaActionType type : EnumValues<MetaActionType>()) {
        // Undefined is not expected in the schedule, so its absence is no problem; its presence is
        // reported further down.
        if (type != MetaActionType::Undefined && !types.contains(type)) missing += EnumName(type) + "; ";
    }

    std::vector<std::string> problems;
    if (!missing.empty()) problems.push_back("Not all actions are configured! Missing " + missing);
    if (types.size() != configs.size()) problems.push_back("List contains duplicate types");
    if (types.contains(MetaActionType::Undefined)) problems.push_back("List contains Undefined action");
    // Only the first row without levels is named, even if there are several.
    const auto empty = std::ranges::find_if(configs, [](const auto& row) { return row.actionLevelNumbers.empty(); });
    if (empty != configs.end())
        problems.push_back(fmt::format("Action {} has no levels set up", EnumName(empty->type)));
    return problems;
}

}  // namespace

bool MetaActionsDataConfig::ValidateData(const MetaActionsData& data, bool logErrors) {
    const std::vector<std::string> problems = FindProblems(data.actions);
    if (logErrors) std::ranges::for_each(problems, Log::Error);
    return problems.empty();
}

}  // namespace Kestro::Gui
