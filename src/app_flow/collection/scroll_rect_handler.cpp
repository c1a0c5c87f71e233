/*
 * Turns pointer drag events into one flag that reports its changes, and adds up frame time while
 * the flag is set.
 */
#include "app_flow/collection/scroll_rect_handler.h"

namespace Kestro::Gui {

void ScrollRectHandler::SetIsDragging(bool value) {
    if (value == isDragging) return;
    isDragging = value;
    OnDragStateChanged.Raise(value);
}

void ScrollRectHandler::OnBeginDrag(const PointerEvent&) {
    SetIsDragging(true);
    lastTouchDuration = 0;
}

void ScrollRectHandler::OnFrame() {
    if (isDragging) lastTouchDuration += Time::Delta();
}

}  // namespace Kestro::Gui
