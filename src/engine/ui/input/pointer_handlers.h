#pragma once

#include "engine/math/geometry.h"

namespace Engine {

/// Where the pointer is, in screen pixels from the bottom left.
struct PointerEvent {
    Vector2 position{0};
    Vector2 delta{0};  ///< Since the last report.
    Vector2 pressPosition{0};
};

// A component receives pointer events by implementing these. Events go to the topmost catcher's object, or else to its
// nearest parent with a receiver for them.

/// Hears a press.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears the end of its press, wherever that is; also when a parent's drag takes the press over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Hears a press and release on the same receiver with no drag between them, after the release.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Hears its press slide off it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Hears its press move beyond the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// Hears every movement of a drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

/// Hears the end of a drag, after the release.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace Engine
