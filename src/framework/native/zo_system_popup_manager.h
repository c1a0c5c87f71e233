#pragma once

#include "engine/engine.h"

namespace Modules::General {

/// The phone's own popups. Android has only the one without buttons: the other calls show, hide and call nothing.
class ZoSystemPopupManager {
public:
    using Text = std::optional<std::string>;

    static constexpr const char* NoSystemPopupManagerText = "ZoSystemPopupManager: You need to Initialize() it first!";

    static void Initialize();

    static void ShowPopupWithoutButtons(const Text& title, const Text& message);
    static void HidePopupWithoutButtons() { CheckInitialization(); }
    static void ShowPopUp(const Text& title, const Text& message, const Text& buttonTitle,
                          const Callback<>& callback = nullptr);
    static void ShowPopUpWithTwoButtons(const Text& title, const Text& message, const Text& firstButtonTitle,
                                        const Text& secondButtonTitle, const Callback<>& firstButtonCallback = nullptr,
                                        const Callback<>& secondButtonCallback = nullptr, bool isVerticalLayout = true,
                                        bool isSecondButtonBold = true);

    static void CheckInitialization();
    static std::string CheckText(const Text& value);

    /// Keeps the callback under a new name, by which native code can run it once; empty for no callback.
    static std::string CheckCallback(const Callback<>& callback);
    static void PopUpManagerCallback(const std::string& callbackName);
};

}  // namespace Modules::General
