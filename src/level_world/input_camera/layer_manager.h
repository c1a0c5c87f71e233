/*
 * Gives the physics layers one spelling in code and turns their names into what the engine asks
 * for. An id names a single layer, while a mask is the set of layers that a physics query looks
 * at, so the two kinds of result are not interchangeable.
 */
#pragma once

#include "engine/engine.h"

namespace Drennick {

/// The game's physics layers. A name that "Engine/Layers" lacks has the id -1.
class LayerManager {
public:
    // These strings are the lookup keys and have to match the engine's layer names exactly. The
    // constant may be spelled differently, as with `MudPhysics` and "Physics_Mud".
    static constexpr const char* Default = "Default";
    static constexpr const char* Ui = "UI";
    static constexpr const char* LateGeometry = "LateGeometry";
    static constexpr const char* HoseMovement = "HoseMovement";
    static constexpr const char* ValveMovement = "ValveMovement";
    static constexpr const char* PinMovement = "PinMovement";
    static constexpr const char* HoseCollider = "HoseCollider";
    static constexpr const char* MudPhysics = "Physics_Mud";
    static constexpr const char* MudBorder = "MudBorder";
    static constexpr const char* Water = "Water";
    static constexpr const char* Sand = "Sand";

    // The ids are looked up by name on each call and not kept here, so a caller that needs one
    // often may want to store it.
    static int DefaultLayer() { return Layers::NameToLayer(Default); }
    static int UiLayer() { return Layers::NameToLayer(Ui); }
    static int LateGeometryLayer() { return Layers::NameToLayer(LateGeometry); }
    static int HoseMovementLayer() { return Layers::NameToLayer(HoseMovement); }
    static int ValveMovementLayer() { return Layers::NameToLayer(ValveMovement); }
    static int PinMovementLayer() { return Layers::NameToLayer(PinMovement); }
    static int HoseColliderLayer() { return Layers::NameToLayer(HoseCollider); }
    static int MudPhysicsLayer() { return Layers::NameToLayer(MudPhysics); }
    static int MudBorderLayer() { return Layers::NameToLayer(MudBorder); }
    static int WaterLayer() { return Layers::NameToLayer(Water); }
    static int SandLayer() { return Layers::NameToLayer(Sand); }

    static LayerMask MudPhysicsLayerMask() { return LayerMask::Named(MudPhysics); }
    static LayerMask MudBorderLayerMask() { return LayerMask::Named(MudBorder); }
    // The pins' mask comes from the same name as `PinMovementLayer`.
    static LayerMask PinsLayerMask() { return LayerMask::Named(PinMovement); }
};

}  // namespace Drennick
