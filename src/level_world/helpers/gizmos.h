#pragma once

#include "engine/engine.h"

namespace Utils {

/// The colours of debug drawings.
struct GizmosColors {
    static constexpr Color Red{1, 0, 0, 1};
    static constexpr Color Orange{1, 0.5f, 0, 1};
    static constexpr Color Yellow{1, 0.92f, 0.016f, 1};
    static constexpr Color Green{0, 1, 0, 1};
    static constexpr Color Cyan{0, 1, 1, 1};
    static constexpr Color Blue{0, 0, 1, 1};
    static constexpr Color Magenta{1, 0, 1, 1};
    static constexpr Color White = Color::White();
    static constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color Black = Color::Black();
};

/// Debug drawings in the world's x and y, which the main camera shows on top of this frame.
namespace Gizmos {

void DrawLine(Vector3 from, Vector3 to, Color color);
void DrawWireSphere(Vector3 centre, float radius, Color color);
void DrawWireBox(const Bounds& box, Color color);

}  // namespace Gizmos

/// Marks the bounds of its object's mesh renderer when asked. The game never does.
class Draw_CubeGizmo : public Behaviour {
public:
    void DrawGizmos() const;

    AUTHORED_FIELDS(Draw_CubeGizmo, Behaviour);
};

}  // namespace Utils
