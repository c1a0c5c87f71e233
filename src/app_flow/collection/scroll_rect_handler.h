#pragma once

#include "engine/ui/input/pointer_handlers.h"

namespace Kestro::Gui {

/// Tells whether its scroll view is being dragged, and for how long.
class ScrollRectHandler : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
public:
    bool IsDragging() const { return isDragging; }
    /// Reports only a change.
    void SetIsDragging(bool value);
    /// Seconds since the latest start of a drag.
    float LastTouchDuration() const { return lastTouchDuration; }

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override { SetIsDragging(false); }

    Event<bool> OnDragStateChanged;

private:
    void OnFrame() override;

    bool isDragging = false;
    float lastTouchDuration = 0;

    AUTHORED_FIELDS(ScrollRectHandler, Behaviour);
};

}  // namespace Kestro::Gui
