#pragma once

#include "engine/particles/particle_system.h"
#include "puzzle/segments/markers.h"

namespace Drennick::Pipes {

/// Lays flames over the marked parts of the characters, and lights them when told.
class FireController : public Behaviour {
public:
    /// Lights the fire at the next late frame.
    void SetEffectActive(bool value) { isFlameActivated = value; }

private:
    void OnStarted() override;
    void OnLateFrame() override;

    OrderedMap<MeshMarker::MeshPart, std::vector<Ref<ParticleSystem>>> dictionary;
    bool isFlameActivated = false;

    AUTHORED_FIELDS(FireController, Behaviour, dictionary);
};

/// Lays foam over a character's body and head, and lets it run down under the shower.
class FoamController : public Behaviour {
public:
    bool IsShowerActivated() const { return isShowerActivated; }
    void SetIsShowerActivated(bool value) { isShowerActivated = value; }

private:
    void OnStarted() override;
    void OnLateFrame() override;

    float flowSpeed = -1.5f;                     ///< Of the youngest foam, in units a second; negative runs down.
    std::vector<Ref<ParticleSystem>> foamArray;  ///< The body's, then the head's.
    bool isShowerActivated = false;

    AUTHORED_FIELDS(FoamController, Behaviour, flowSpeed, foamArray);
};

}  // namespace Drennick::Pipes
