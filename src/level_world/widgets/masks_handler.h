#pragma once

#include "puzzle/segments/markers.h"

namespace Drennick {

/// Shows the window of the segment result screen that suits the size of the room.
class MasksHandler : public Behaviour {
public:
    struct WindowSizeInfo {
        void SetValues(bool state) const {
            if (maskTransform) maskTransform->GetObject()->SetActive(state);
            if (backTransform) backTransform->GetObject()->SetActive(state);
        }

        Ref<Transform> maskTransform;
        Ref<Transform> backTransform;

        AUTHORED_RECORD(WindowSizeInfo, maskTransform, backTransform);
    };

    const WindowSizeInfo& CurrentMaskInfo() const { return lastMask; }
    /// A `KeyNotFoundError` for a room type without a window.
    void SetWindowInfo(Pipes::RoomMarker::RoomType roomType) {
        lastMask.SetValues(false);
        lastMask = masksHandler.At(roomType);
        lastMask.SetValues(true);
    }

private:
    OrderedMap<Pipes::RoomMarker::RoomType, WindowSizeInfo> masksHandler;
    WindowSizeInfo lastMask;

    AUTHORED_FIELDS(MasksHandler, Behaviour, masksHandler);
};

}  // namespace Drennick
