#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"

namespace Engine {

enum class AnimatorParameterType { Trigger, Bool, Int };

struct AnimatorParameter {
    std::string name;
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    int value = 0;
};

/// Tests that must all hold. In data: "Open", "isActive && !isBroken", "Index == 2"; also `!=`, `<` and `>`.
struct AnimatorCondition {
    enum class Comparison { Equal, NotEqual, Less, Greater };

    struct Test {
        bool Holds(int value) const;

        std::string parameter;
        int id = 0;
        Comparison comparison = Comparison::NotEqual;
        int operand = 0;
    };

    static AnimatorCondition FromData(const DataValue& data);
    bool operator==(const AnimatorCondition& other) const { return text == other.text; }

    std::string text;
    std::vector<Test> tests;
};

/// Conditions of which one must hold. In data: one, or a list.
struct AnimatorConditions {
    static AnimatorConditions FromData(const DataValue& data);

    std::vector<AnimatorCondition> alternatives;
};

/// One state of a controller, with the ways into and out of it.
struct AnimatorState {
    std::shared_ptr<AnimationClip> clip;  ///< None for the rest pose.
    float speed = 1;
    std::optional<float> fade;                        ///< Seconds to blend into this state.
    AnimatorConditions on;                            ///< Leads here from any state.
    OrderedMap<AnimatorCondition, std::string> when;  ///< Leads away at once.
    OrderedMap<AnimatorCondition, std::string> after;  ///< Leads away when the clip ends or wraps.
    std::string next;                                 ///< The same, if nothing in `after` holds.
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    AUTHORED_RECORD(AnimatorState, clip, speed, fade, on, when, after, next, behaviours);
};

/// A state machine over clips, shared by the animators that run it.
class AnimatorController : public Asset {
public:
    /// A controller whose one state plays `clip`.
    static std::shared_ptr<AnimatorController> ForClip(std::shared_ptr<AnimationClip> clip);

    const OrderedMap<std::string, AnimatorState>& States() const { return states; }
    const std::string& DefaultState() const { return start.empty() ? states.begin()->first : start; }
    float FadeInto(const AnimatorState& state) const { return state.fade.value_or(fade); }
    /// With their first values. Whatever a condition names and `parameters` does not is a trigger.
    const std::vector<AnimatorParameter>& Parameters() const { return allParameters; }

    void OnLoaded() override;

private:
    void RequireState(const std::string& name) const;
    void DeclareTriggers(const AnimatorCondition& condition);

    OrderedMap<std::string, DataValue> parameters;
    std::string start;
    float fade = 0;
    OrderedMap<std::string, AnimatorState> states;

    std::vector<AnimatorParameter> allParameters;

    AUTHORED_FIELDS(AnimatorController, Asset, parameters, start, fade, states);
};

}  // namespace Engine
