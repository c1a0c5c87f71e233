/*
 * Small components that start effects found on their own object and let an animation clip run code
 * by event name.
 */
#include "ui/widgets/helpers/effect_helpers.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"

namespace Modules::UiKit {

void CamDepth::OnStarted() {
    GetComponent<Camera>()->SetWantsDepthTexture(true);
}

void VfxPrewarm::OnStarted() {
    particle = GetComponent<ParticleSystem>();
    particle->SetLooping(true);
    Restart();
}

void VfxPrewarm::Restart() {
    particle->Stop();
    particle->Clear();
    // The system is stopped and emptied before this, so the new run begins with the chosen
    // prewarm.
    particle->SetPrewarm(usePrewarm);
    particle->Play();
}

void AnimationEventsListener::AddListener(const Callback<>& callback) {
    // Removing first keeps a callback added twice from running twice.
    onEvent.Remove(callback);
    onEvent.Add(callback);
}

bool AnimationEventsListener::CallMethod(std::string_view name) {
    if (name != "AnimationEvent") return false;
    AnimationEvent();
    return true;
}

}  // namespace Modules::UiKit

void Kestro::Gui::AnimationTrigger::OnStarted() {
    // The base sets the trigger on this field, so it must be filled first.
    animator = GetComponent<Animator>();
    Modules::UiKit::AnimationTrigger::OnStarted();
}
