/*
 * Lets the parts of the builder talk without knowing one another: a sender calls a method here,
 * which raises the matching event for whoever has subscribed. Some events are requests and others
 * report the result, as when one starts a camera move and another announces its end. The hub keeps
 * no record of what was raised, so a handler must be added before the event that it waits for.
 */
#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// Where the builder's service, sequences, screen, scene and cameras meet. Each visit has a new one.
class BuilderEvents : public Object {
public:
    using Id = const std::string&;

    /// A camera pose in the world.
    struct CameraAnchorInfo {
        static CameraAnchorInfo CreateWithTransform(const Ref<Transform>& transform);
        void ApplyToTransform(const Ref<Transform>& transform);

        Vector3 position{0};
        Quaternion rotation;
        Ref<Transform> targetTransform;  ///< What it was last applied to.
    };

    struct CameraMoveStartInfo {
        explicit CameraMoveStartInfo(CameraAnchorInfo target) : target(std::move(target)) {}
        explicit CameraMoveStartInfo(const Ref<Transform>& at) : target(CameraAnchorInfo::CreateWithTransform(at)) {}

        CameraAnchorInfo target;
    };

    struct ItemUnlockInfo {
        std::string itemId;
        std::string variantId;
        std::string reason;
        int price = 0;
    };

    struct ItemVariantPreviewInfo {
        std::string itemId;
        std::string variantId;
    };

    struct ItemUnlockForRewardedVideoInfo {
        std::string adPlacement;
        std::string rewardName;
    };

    void ShowBuilder() const { BuilderShowed.Raise(); }
    // Asks for a move; the answer is FinishCameraMove, on which the camera steps of a sequence
    // wait.
    void StartCameraMove(const CameraMoveStartInfo& startInfo) const { CameraMoveStarted.Raise(startInfo); }
    void FinishCameraMove() const { CameraMoveFinished.Raise(); }
    // Takes a copy, because handlers receive a mutable anchor and may apply it; the caller's
    // anchor stays as it was.
    void ImmediateCameraMove(CameraAnchorInfo anchorInfo) const { CameraMovedImmediately.Raise(anchorInfo); }
    void SetCameraFreeLookActive(bool isActive) const { CameraFreeLookSetActive.Raise(isActive); }
    void RequestContinueButton() const { ContinueButtonRequested.Raise(); }
    void RequestCloseButton() const { CloseButtonRequested.Raise(); }
    void RequestItemUnlockPanel(Id itemId) const { ItemUnlockPanelRequested.Raise(itemId); }
    // A request, whose end is reported by FinishUnlockLocationVisual; the decor service counts its
    // objects again on that report.
    void StartUnlockLocationVisual(Id locationId) const { LocationVisualUnlockStarted.Raise(locationId); }
    void FinishUnlockLocationVisual(Id locationId) const { LocationVisualUnlockFinished.Raise(locationId); }
    void StartItemPreview(Id itemId) const { ItemPreviewStarted.Raise(itemId); }
    void PreviewItemVariant(const ItemVariantPreviewInfo& info) const { ItemVariantPreviewed.Raise(info); }
    void UnlockItem(const ItemUnlockInfo& info) const { ItemUnlocked.Raise(info); }
    void UnlockDecor(const ItemUnlockInfo& info) const { DecorUnlocked.Raise(info); }
    void UnlockItemForRewardedVideo(const ItemUnlockForRewardedVideoInfo& info) const {
        ItemUnlockedForRewardedVideo.Raise(info);
    }
    void ClickContinue() const { ContinueClicked.Raise(); }
    void ClickClose() const { CloseClicked.Raise(); }
    void BeginTouch() const { TouchBegan.Raise(); }
    void EndTouch() const { TouchEnded.Raise(); }
    void PrepareHide() const { HidePreparing.Raise(); }
    void FinishNewUnlockShow() const { NewUnlockShowFinished.Raise(); }
    void Exit() const { OnExit.Raise(); }
    void ZoomCameraIn() const { CameraZoomedIn.Raise(); }
    void ZoomCameraOut() const { CameraZoomedOut.Raise(); }
    void AppearTrophy() const { TrophyAppeared.Raise(); }
    void RequestFreeLookTutorial(const Ref<Transform>& lookAt) const { FreeLookTutorialRequested.Raise(lookAt); }

    /// Removes the owner's handlers from every event.
    void Unsubscribe(const Owner& owner);

    // Raised when a builder that was not active opens, not when a further unlock starts in an open
    // one.
    Event<> BuilderShowed;
    Event<const CameraMoveStartInfo&> CameraMoveStarted;
    // Carries no identity, so a listener cannot tell which move has ended.
    Event<> CameraMoveFinished;
    Event<CameraAnchorInfo&> CameraMovedImmediately;
    Event<bool> CameraFreeLookSetActive;
    Event<> ContinueButtonRequested;
    Event<> CloseButtonRequested;
    Event<Id> ItemUnlockPanelRequested;
    Event<Id> LocationVisualUnlockStarted;
    Event<Id> LocationVisualUnlockFinished;
    Event<Id> ItemPreviewStarted;
    Event<const ItemVariantPreviewInfo&> ItemVariantPreviewed;
    // Completes a sequence step that waits for an unlock and, while the free-look tutorial is
    // pending, can bring that up.
    Event<const ItemUnlockInfo&> ItemUnlocked;
    Event<const ItemUnlockInfo&> DecorUnlocked;
    Event<const ItemUnlockForRewardedVideoInfo&> ItemUnlockedForRewardedVideo;
    Event<> ContinueClicked;
    Event<> CloseClicked;
    Event<> TouchBegan;
    Event<> TouchEnded;
    // The service then drops the handlers that serve the free-look tutorial.
    Event<> HidePreparing;
    // Raised when the builder closes out of the new-unlock mode, ahead of OnExit; not when it goes
    // on to another unlock or to free look.
    Event<> NewUnlockShowFinished;
    Event<> OnExit;  ///< The last thing that a visit does.
    // The first one while the tutorial is pending records it as shown.
    Event<> CameraZoomedIn;
    Event<> CameraZoomedOut;
    Event<> TrophyAppeared;
    Event<const Ref<Transform>&> FreeLookTutorialRequested;
};

using CameraAnchorInfo = BuilderEvents::CameraAnchorInfo;
using CameraMoveStartInfo = BuilderEvents::CameraMoveStartInfo;
using ItemUnlockInfo = BuilderEvents::ItemUnlockInfo;
using ItemVariantPreviewInfo = BuilderEvents::ItemVariantPreviewInfo;

}  // namespace Modules::UiKit::Builder
