#pragma once

#include "framework/native/shared_event.h"

namespace Modules::General {

enum class ButtonIndex { Positive, Negative, Neutral };

/// A button of a native popup.
struct ZoAndroidButtonOnPopup {
    std::string label;
    Callback<> clickCallback;  ///< Runs on the plug-in's thread.
    ButtonIndex index = ButtonIndex::Positive;
};

/// The activity plug-in: visibility, toasts, popups and the install referrer.
class ZoActivity {
public:
    /// False comes at once, on the plug-in's thread, before the app is suspended; true at the scheduler's next update.
    static SharedEvent<bool>& OnChangeVisibleState();
    static void InvokeOnChangeVisibleState(bool isVisible);

    static bool IsNeedUpdate();
    static void SetDebugEnable(bool value);
    static void ShowToast(const std::string& text);
    /// Of several buttons with one index, the last counts.
    static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                          const std::vector<ZoAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton = true);

    static bool IsReferrerInfoValid();
    static std::string ReferrerScheme();
    static std::string ReferrerInfo();
    static std::string ReferrerString();
    static void ProcessReferrer();
};

}  // namespace Modules::General
