/*
 * Registers the engine's types in one pass, adding some directly and handing the same registry to
 * the render, audio, physics and widget functions in turn.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_types.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_types.h"
#include "engine/render/drawing.h"
#include "engine/ui/widget_types.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Layers>();
    RegisterRenderTypes(types);
    RegisterAudioTypes(types);
    types.Add<Animator, AnimatorController, AnimationClip, ParticleSystem>();
    RegisterPhysicsTypes(types);
    RegisterWidgetTypes(types);
}

}  // namespace Engine
