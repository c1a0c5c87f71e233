#pragma once

#include "platform/native/native_value.h"

namespace Platform {

/// The phone's own dialog. It lies above everything that the game draws, and needs no camera.
struct SystemPopup {
    struct Choice {
        std::optional<std::string> label;  ///< Without one there is no button.
        std::shared_ptr<NativeProxy> callback;
    };

    /// It stays until a button is pressed or, if it is cancelable, the screen beside it.
    void Show() const;

    std::string title;
    std::string message;
    bool isCancelable = false;
    std::array<Choice, 3> buttons;  ///< Positive, negative, neutral.
    bool isBoldAcceptButton = false;
};

}  // namespace Platform
