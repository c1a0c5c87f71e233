#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_player.h"
#include "engine/scene/phase_list.h"

namespace Engine {

/// Runs a controller's states on its object and those below it. States change only in `Update`.
class Animator : public Component {
public:
    /// The id of a parameter's name, for code that computes it once.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        return static_cast<int>(hash);
    }

    /// A parameter, by name or by id. One that the controller lacks is ignored, and reads as 0.
    struct Key {
        Key(int id) : id(id) {}
        template <std::convertible_to<std::string_view> Text>
        Key(const Text& name) : id(StringToHash(name)) {}

        int id;
    };

    /// A trigger holds until a transition uses it, also while the object is inactive.
    void SetTrigger(Key key) { SetInteger(key, 1); }
    void ResetTrigger(Key key) { SetInteger(key, 0); }
    void SetBool(Key key, bool value) { SetInteger(key, value); }
    bool GetBool(Key key) { return GetInteger(key) != 0; }
    void SetInteger(Key key, int value);
    int GetInteger(Key key);
    const std::vector<AnimatorParameter>& Parameters();

    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    /// Another controller starts afresh, with its own parameters and behaviours.
    void SetController(std::shared_ptr<AnimatorController> value);
    float Speed() const { return speed; }
    /// Keeps the state and the pose while inactive, instead of going back to the default state.
    void SetKeepStateWhenInactive(bool value) { keepStateWhenInactive = value; }

    /// Jumps to a state at the next update. An unknown one is a warning.
    void Play(const std::string& stateName);
    /// Restarts the lone `clip`; nothing for an animator with a controller.
    void PlayClip();
    /// Back to the rest pose, the default state and the parameters' first values.
    void Rebind();
    /// Takes a transition that is due, moves on by `seconds` (which may be 0) and poses. Nothing while inactive.
    void Update(float seconds);
    /// Empty before the first update.
    const std::string& CurrentStateName() const { return current.name; }

    template <class T>
    std::vector<Ref<T>> GetBehaviours() {
        Prepare();
        std::vector<Ref<T>> found;
        for (const Attached& attached : behaviours) {
            if (T* match = dynamic_cast<T*>(attached.behaviour.get())) found.emplace_back(match);
        }
        return found;
    }

    template <class T>
    Ref<T> GetBehaviour() {
        const std::vector<Ref<T>> all = GetBehaviours<T>();
        return all.empty() ? nullptr : all.front();
    }

    int ExecutionOrder() const override { return engineOrder; }

private:
    using Loop = PhaseList<Animator, FramePhase::Animators>;
    using BehaviourHook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);
    friend Loop;

    struct Attached {
        const AnimatorState* state;
        std::shared_ptr<StateBehaviour> behaviour;
    };

    void OnActivated() override { Slot<Loop>().Enter(*this); }
    void OnDeactivated() override;
    void Tick();

    void Prepare();
    void Rewind();
    AnimatorParameter* FindParameter(int id);
    bool Holds(const AnimatorCondition& condition);
    /// Uses up the condition's triggers and says how many there were.
    int Consume(const AnimatorCondition& condition);
    const std::string* TakeAnyStateExit();
    const std::string* TakeExit(const OrderedMap<AnimatorCondition, std::string>& exits);

    void ChangeState();
    void Advance(float seconds);
    void Enter(std::string name, bool blends);
    void Notify(const AnimatorState* of, AnimatorStateInfo info, BehaviourHook hook);
    void ShowPose(float elapsed);
    void FireEvents(const AnimationClip& playing);
    void CallReceivers(const std::string& method);

    std::shared_ptr<AnimatorController> controller;
    std::shared_ptr<AnimationClip> clip;  ///< Played when there is no controller.
    float speed = 1;
    bool unscaledTime = false;
    bool keepStateWhenInactive = false;
    bool randomStart = false;  ///< A looping default state starts anywhere, so that twins do not move in step.

    std::shared_ptr<AnimatorController> machine;  ///< What is being run; null until first needed.
    std::vector<AnimatorParameter> parameters;
    std::vector<Attached> behaviours;
    PosePlayer pose;
    const AnimatorState* state = nullptr;
    AnimatorStateInfo current;
    std::string requestedState;
    float time = 0;  ///< Within the clip.
    std::size_t nextEvent = 0;
    unsigned visit = 0;  ///< Changes with the state, which tells an update that a callback has overtaken it.
    bool isListed = false;

    AUTHORED_FIELDS(Animator, Component, controller, clip, speed, unscaledTime, keepStateWhenInactive, randomStart);
};

}  // namespace Engine
