/*
 * Picks an animator's state, moves its clip's time on, poses the objects and fires the clip's
 * events. Prepare builds the machine on first need, from the controller or the lone clip; each
 * Update then settles the state in ChangeState and plays it in Advance. Behaviours, event
 * receivers and property writes can call back into the animator in the middle of this. Enter and
 * Rewind therefore raise the visit counter, and code that has just called out compares it before
 * going on.
 */
#include "engine/animation/animator.h"

namespace Engine {

void Animator::SetInteger(Key key, int value) {
    if (AnimatorParameter* parameter = FindParameter(key.id)) parameter->value = value;
}

int Animator::GetInteger(Key key) {
    const AnimatorParameter* parameter = FindParameter(key.id);
    return parameter ? parameter->value : 0;
}

const std::vector<AnimatorParameter>& Animator::Parameters() {
    Prepare();
    return parameters;
}

AnimatorParameter* Animator::FindParameter(int id) {
    Prepare();
    const auto found = std::ranges::find(parameters, id, &AnimatorParameter::id);
    return found == parameters.end() ? nullptr : &*found;
}

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    if (value == controller) return;
    controller = std::move(value);
    machine.reset();
    parameters.clear();
    behaviours.clear();
    requestedState.clear();
    Rewind();
}

void Animator::Play(const std::string& stateName) {
    Prepare();
    if (machine && machine->States().Contains(stateName)) {
        requestedState = stateName;
    } else {
        Log::Warning(fmt::format("{}: there is no state \"{}\"", Describe(), stateName));
    }
}

void Animator::PlayClip() {
    if (!controller) Rebind();
}

void Animator::Rebind() {
    if (machine) parameters = machine->Parameters();
    requestedState.clear();
    Rewind();
}

void Animator::OnDeactivated() {
    if (!keepStateWhenInactive) Rewind();
}

// Not done in a hook, because an object that has never been active must already take triggers.
void Animator::Prepare() {
    if (machine || (!controller && !clip)) return;
    machine = controller ? controller : AnimatorController::ForClip(clip);
    parameters = machine->Parameters();
    for (const auto& [name, each] : machine->States()) {
        for (const std::shared_ptr<StateBehaviour>& original : each.behaviours) {
            std::shared_ptr<StateBehaviour> copy;
            Detail::CopyValue(copy, original, {});
            if (copy) behaviours.push_back({&each, std::move(copy)});
        }
    }
}

// Leaves the parameters and a requested state as they are, so a trigger or a Play from before
// still counts. The raised visit stops an Enter or Advance under way from using the cleared state.
void Animator::Rewind() {
    ++visit;
    state = nullptr;
    current = {};
    pose.Release();
}

void Animator::Tick() {
    Update(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void Animator::Update(float seconds) {
    Prepare();
    if (!machine || !sceneObject->ActiveInHierarchy()) return;
    // A callback may call SetController, which drops machine while its states and conditions are
    // still being read here.
    const std::shared_ptr<AnimatorController> keptAlive = machine;
    ChangeState();
    if (state && sceneObject->ActiveInHierarchy()) Advance(seconds * std::max(speed, 0.0f));
}

void Animator::ChangeState() {
    if (!requestedState.empty()) return Enter(std::exchange(requestedState, {}), false);

    const bool isFirstUpdate = !state;
    if (isFirstUpdate) Enter(machine->DefaultState(), false);
    if (!state) return;
    if (isFirstUpdate && randomStart && state->clip && state->clip->IsLooping()) {
        time = Random::Value() * current.length;
        const auto& events = state->clip->Events();
        // Events before the random start are skipped: with events at 0.2, 0.5 and 0.9 and a start
        // at 0.6, nextEvent is 2.
        nextEvent = std::ranges::lower_bound(events, time, {}, &AnimationClip::TimedEvent::time) - events.begin();
    }

    const std::string* destination = TakeAnyStateExit();
    if (!destination) destination = TakeExit(state->when);
    if (destination) Enter(*destination, !isFirstUpdate);
}

bool Animator::Holds(const AnimatorCondition& condition) {
    return std::ranges::all_of(condition.tests, [&](const auto& test) { return test.Holds(GetInteger(test.id)); });
}

int Animator::Consume(const AnimatorCondition& condition) {
    int used = 0;
    for (const AnimatorCondition::Test& test : condition.tests) {
        // Relies on AnimatorController::OnLoaded having declared each parameter that a condition
        // names.
        AnimatorParameter& parameter = *FindParameter(test.id);
        if (parameter.type != AnimatorParameterType::Trigger) continue;
        parameter.value = 0;
        ++used;
    }
    return used;
}

const std::string* Animator::TakeAnyStateExit() {
    for (const auto& [name, candidate] : machine->States()) {
        for (const AnimatorCondition& condition : candidate.on.alternatives) {
            // Only a trigger restarts the state that is playing: a bool would do so at every frame.
            if (Holds(condition) && (Consume(condition) > 0 || &candidate != state)) return &name;
        }
    }
    return nullptr;
}

// The first exit that holds wins and uses up its own triggers; a trigger that only other exits
// test stays set.
const std::string* Animator::TakeExit(const OrderedMap<AnimatorCondition, std::string>& exits) {
    for (const auto& [condition, destination] : exits) {
        if (!Holds(condition)) continue;
        Consume(condition);
        return &destination;
    }
    return nullptr;
}

// The new state is in place before any callback runs, so a callback may deactivate, update or reset the animator.
void Animator::Enter(std::string name, bool blends) {
    // Looked up before the name is moved into current below. On the first entry left is null,
    // which matches no attached behaviour, so no exit is reported.
    const AnimatorState* left = std::exchange(state, &machine->States().At(name));
    const float length = state->clip ? state->clip->Length() : 0;
    const AnimatorStateInfo leftInfo = std::exchange(current, {std::move(name), length});
    const unsigned thisVisit = ++visit;
    time = 0;
    nextEvent = 0;
    pose.Start(sceneObject->RawTransform(), state->clip, blends ? machine->FadeInto(*state) : 0);

    Notify(left, leftInfo, &StateBehaviour::OnStateExit);
    if (visit == thisVisit) Notify(state, current, &StateBehaviour::OnStateEnter);
}

void Animator::Notify(const AnimatorState* of, AnimatorStateInfo info, BehaviourHook hook) {
    // Walks a copy, because a callback may clear the list through SetController; the copy also
    // keeps the behaviours alive.
    for (const Attached& attached : std::vector(behaviours)) {
        if (attached.state == of) Guarded(this, [&] { (*attached.behaviour.*hook)(*this, info); });
    }
}

void Animator::Advance(float seconds) {
    const unsigned thisVisit = visit;
    const std::shared_ptr<AnimationClip> playing = state->clip;
    time += seconds * std::max(state->speed, 0.0f);
    ShowPose(seconds);
    if (playing && visit == thisVisit) FireEvents(*playing);
    // A state without a clip has length 0, so it goes on to its exits in each update. A clip that
    // does not loop also keeps passing here once it has ended, until an exit holds.
    if (visit != thisVisit || time < current.length) return;

    const std::string* destination = TakeExit(state->after);
    if (destination || !state->next.empty()) {
        Enter(destination ? *destination : state->next, true);
        if (state) ShowPose(0);
    } else if (playing && playing->IsLooping()) {
        // With length 1, a time of 1.25 becomes 0.25. Events up to there fire at the next update,
        // since FireEvents has already run for this one.
        time = Mathf::Repeat(time, current.length);
        nextEvent = 0;
    }
}

void Animator::ShowPose(float elapsed) {
    // With a next state, a looping clip stops at its end: for length 1 and time 1.03 it shows 1,
    // not 0.03, before Advance moves on to that state.
    const bool wraps = state->clip && state->clip->IsLooping() && state->next.empty();
    pose.Apply(wraps ? Mathf::Repeat(time, current.length) : std::min(time, current.length), elapsed);
}

void Animator::FireEvents(const AnimationClip& playing) {
    const unsigned thisVisit = visit;
    const auto& events = playing.Events();
    while (visit == thisVisit && nextEvent < events.size() && events[nextEvent].time <= time) {
        CallReceivers(events[nextEvent++].method);
    }
}

void Animator::CallReceivers(const std::string& method) {
    bool wasHeard = false;
    for (const Ref<Component>& receiver : GetComponents<Component>()) {
        // Starts as true for a live receiver, so a call that breaks off without an answer does not
        // also cause the warning.
        bool knowsIt = receiver != nullptr;
        if (receiver) Guarded(receiver.Get(), [&] { knowsIt = receiver->CallMethod(method); });
        wasHeard |= knowsIt;
    }
    if (!wasHeard) Log::Warning(fmt::format("{}: the animation event {} has no receiver", Describe(), method));
}

}  // namespace Engine
