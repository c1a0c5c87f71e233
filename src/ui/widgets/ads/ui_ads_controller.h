/*
 * Turns named screen moments into ad requests, each made of an ad module, a placement and a
 * callback. The public methods fix the module and placement, then go through two small helpers to
 * the one virtual method, TryShow. Implementations differ only there: one passes the request to
 * the advertising manager, the other answers that no ad is available.
 */
#pragma once

#include "framework/contracts/advertising.h"
#include "framework/startup/init_queue_service_attribute.h"

namespace Modules::UiKit {

using General::AdActionResultType;

/// How screens ask for ads at fixed moments, without knowing the placements. A callback may run inside the call.
class IUiAdsController {
public:
    using ResultCallback = Callback<AdActionResultType>;

    virtual ~IUiAdsController() = default;

    // With a callback cb, this ends up as TryShow(Interstitial, GalleryOpen, cb).
    void TryShowGalleryScreenShowInterstitial(ResultCallback callback = nullptr) {
        Interstitial(Placement::GalleryOpen, callback);
    }
    void TryShowGalleryScreenHideInterstitial(ResultCallback callback = nullptr) {
        Interstitial(Placement::GalleryClose, callback);
    }
    void TryShowSettingsScreenShowInterstitial(ResultCallback callback = nullptr) {
        Interstitial(Placement::SettingsOpen, callback);
    }
    void TryShowSettingsScreenHideInterstitial(ResultCallback callback = nullptr) {
        Interstitial(Placement::SettingsClose, callback);
    }
    void TryShowBeforeResultInterstitial(ResultCallback callback = nullptr) {
        Interstitial(Placement::BeforeResult, callback);
    }
    void TryShowAfterResultInterstitial(ResultCallback callback = nullptr) {
        Interstitial(Placement::AfterResult, callback);
    }
    void TryShowInGameRestartInterstitial(ResultCallback callback = nullptr) {
        Interstitial(Placement::InGameRestart, callback);
    }
    /// A rewarded video, despite its name.
    void TryShowNineChestInterstitial(ResultCallback callback = nullptr) { Video(Placement::NineChests, callback); }
    // Shares its placement with the interstitial after a result, so only the module tells the two
    // requests apart.
    void TryShowResultRewardVideo(ResultCallback callback = nullptr) { Video(Placement::AfterResult, callback); }

private:
    using Placement = General::AdPlacementType;

    // Private, so callers keep to the named moments, while derived classes can still override it.
    virtual void TryShow(General::AdModule module, const char* placement, const ResultCallback& callback) = 0;

    void Interstitial(const char* placement, const ResultCallback& callback) {
        TryShow(General::AdModule::Interstitial, placement, callback);
    }
    void Video(const char* placement, const ResultCallback& callback) {
        TryShow(General::AdModule::RewardedVideo, placement, callback);
    }
};

/// Passes each request on to the advertising manager.
class UiAdsController : public Object, public IUiAdsController {
public:
    static General::InitQueueServiceAttribute InitQueueService() {
        // Names the interface as the service type, so users need not know the concrete class.
        return {5, General::Ioc::TypeOf<IUiAdsController>()};
    }

    // Leaves the manager unset, and TryShow then fetches it at the first request.
    UiAdsController() = default;
    explicit UiAdsController(Ref<General::IAdvertisingManager> manager) : advertisingManager(std::move(manager)) {}

private:
    void TryShow(General::AdModule module, const char* placement, const ResultCallback& callback) override;

    Ref<General::IAdvertisingManager> advertisingManager;
};

/// For a game without ads: none is ever available.
class FakeUiAdsController : public Object, public IUiAdsController {
public:
    void CustomUpdate(float /*deltaTime*/) {}

private:
    void TryShow(General::AdModule, const char*, const ResultCallback& callback) override {
        // The answer comes before the request returns, so a caller must have its own state ready
        // beforehand.
        callback(AdActionResultType::NotAvailable);
    }
};

}  // namespace Modules::UiKit
