#pragma once

#include "builder/service/hub_link.h"
#include "engine/animation/animator.h"

namespace Modules::UiKit::Builder {

/// A character who cheers when the item that it stands in is previewed or built.
class BuilderCharacterAnimations : public Behaviour {
public:
    static constexpr std::array PositiveReactions{Animator::StringToHash("Best_00"), Animator::StringToHash("Best_01"),
                                                  Animator::StringToHash("Best_02")};
    static constexpr int Idle = Animator::StringToHash("Idle");

    /// Never the reaction that any character played last.
    void PlayRandomPositive();
    bool DoesParentItemGroupMatch(const std::string& itemId) const;

private:
    void OnCreated() override { characterAnimator = GetComponentInChildren<Animator>(); }
    void OnActivated() override;
    void OnDeactivated() override { events.Leave(this); }

    Ref<Animator> characterAnimator;
    HubLink events;

    AUTHORED_FIELDS(BuilderCharacterAnimations, Behaviour);
};

/// Receives the events that end the characters' reactions, for which the builder has no use.
class JudgeAnimationEventSilencer : public Component {
public:
    bool CallMethod(std::string_view name) override {
        return name == "BestEnd" || name == "GoodEnd" || name == "BadEnd";
    }

    AUTHORED_FIELDS(JudgeAnimationEventSilencer, Component);
};

}  // namespace Modules::UiKit::Builder
