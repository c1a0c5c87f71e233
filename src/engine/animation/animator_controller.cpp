/*
 * Turns authored text into conditions and checks a loaded controller, so that an animator can run
 * it without checking names again. Each condition is split at && into tests, whose parameter names
 * are hashed to ids. OnLoaded then builds the parameter list and throws FormatError for an unknown
 * state or a parameter that has to be declared. Animator::Enter and Animator::Consume do their
 * lookups on the strength of that.
 */
#include "engine/animation/animator_controller.h"

#include <sstream>

#include "engine/animation/animator.h"

namespace Engine {
namespace {

using Comparison = AnimatorCondition::Comparison;

Comparison ReadComparison(const std::string& sign) {
    if (sign == "==") return Comparison::Equal;
    if (sign == "!=") return Comparison::NotEqual;
    if (sign == "<") return Comparison::Less;
    if (sign == ">") return Comparison::Greater;
    throw FormatError("unknown comparison \"" + sign + "\"");
}

AnimatorCondition::Test ReadTest(const std::string& text) {
    std::istringstream stream(text);
    // Words are split at whitespace alone, so "Index==2" arrives as one word and is refused by the
    // character check below.
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (words.size() != 1 && words.size() != 3) throw FormatError("malformed condition \"" + text + "\"");

    AnimatorCondition::Test test;
    test.parameter = words[0];
    if (words.size() == 3) {
        test.comparison = ReadComparison(words[1]);
        test.operand = Decode<int>(DataValue::Parse(words[2]));
    } else if (test.parameter.starts_with('!')) {
        // "!isBroken" becomes isBroken == 0, while a bare name keeps the default test, != 0.
        test.parameter.erase(0, 1);
        test.comparison = Comparison::Equal;
    }
    if (test.parameter.find_first_of("!=<>&|") != std::string::npos) {
        throw FormatError("malformed condition \"" + text + "\"");
    }
    test.id = Animator::StringToHash(test.parameter);
    return test;
}

}  // namespace

bool AnimatorCondition::Test::Holds(int value) const {
    if (comparison == Comparison::Less) return value < operand;
    if (comparison == Comparison::Greater) return value > operand;
    return (value == operand) == (comparison == Comparison::Equal);
}

AnimatorCondition AnimatorCondition::FromData(const DataValue& data) {
    AnimatorCondition condition{data.AsText(), {}};
    // The <= matters: "Open &&" has size 7 and leaves from at 7, so an empty last test is read and
    // refused instead of being passed over. Where no && follows, end is the size and from goes
    // past it.
    for (std::size_t from = 0; from <= condition.text.size();) {
        const std::size_t end = std::min(condition.text.find("&&", from), condition.text.size());
        condition.tests.push_back(ReadTest(condition.text.substr(from, end - from)));
        from = end + 2;
    }
    return condition;
}

AnimatorConditions AnimatorConditions::FromData(const DataValue& data) {
    return {Decode<std::vector<AnimatorCondition>>(data.IsList() ? data : DataValue(DataValue::List{data}))};
}

std::shared_ptr<AnimatorController> AnimatorController::ForClip(std::shared_ptr<AnimationClip> clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states["Clip"].clip = std::move(clip);
    return controller;
}

void AnimatorController::OnLoaded() {
    if (states.empty()) throw FormatError("a controller needs a state");
    RequireState(DefaultState());

    // OnLoaded may run again on the same asset, which would otherwise list each parameter twice.
    allParameters.clear();
    for (const auto& [name, value] : parameters) {
        const auto type = value.IsBool() ? AnimatorParameterType::Bool : AnimatorParameterType::Int;
        const int first = value.IsBool() ? value.AsBool() : Decode<int>(value);
        allParameters.push_back({name, Animator::StringToHash(name), type, first});
    }
    for (const auto& [name, state] : states) {
        if (!state.next.empty()) RequireState(state.next);
        for (const AnimatorCondition& condition : state.on.alternatives) DeclareTriggers(condition);
        for (const auto* exits : {&state.when, &state.after}) {
            for (const auto& [condition, destination] : *exits) {
                DeclareTriggers(condition);
                RequireState(destination);
            }
        }
    }
}

void AnimatorController::RequireState(const std::string& name) const {
    if (!states.Contains(name)) throw FormatError("there is no state \"" + name + "\"");
}

// A name outside parameters may only be tested as != 0; "!Fire" or "Fire == 1" throws. So a
// trigger in a condition that holds is always set, and using it up makes that condition false.
void AnimatorController::DeclareTriggers(const AnimatorCondition& condition) {
    for (const AnimatorCondition::Test& test : condition.tests) {
        if (parameters.Contains(test.parameter)) continue;
        if (test.comparison != Comparison::NotEqual || test.operand != 0) {
            throw FormatError("\"" + test.parameter + "\" is not among the parameters");
        }
        // Several conditions may share a trigger, which is listed once and starts at 0.
        if (std::ranges::count(allParameters, test.id, &AnimatorParameter::id) > 0) continue;
        allParameters.push_back({test.parameter, test.id});
    }
}

}  // namespace Engine
