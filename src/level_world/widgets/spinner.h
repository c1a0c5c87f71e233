#pragma once

#include "engine/engine.h"

namespace Drennick {

/// Keeps turning its object about z.
class Spinner : public Behaviour {
public:
    void Show() { GetObject()->SetActive(true); }
    void Hide() { GetObject()->SetActive(false); }

private:
    void OnFrame() override { GetTransform()->Rotate({0, 0, speed}); }

    float speed = 0;  ///< Degrees a frame.

    AUTHORED_FIELDS(Spinner, Behaviour, speed);
};

}  // namespace Drennick
