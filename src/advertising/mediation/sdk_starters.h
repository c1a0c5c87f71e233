#pragma once

#include "engine/engine.h"

namespace Engine {
class Camera;
}

namespace Modules::Advertising {

class MaxPrivacyManager;

/// Starts the header-bidding SDK, before any consent is known.
class AmazonServiceImplementor {
public:
    AmazonServiceImplementor();

    void Initialize();
    /// Records a granted consent; a refusal changes nothing.
    static void SetUserConsent(bool consent);
};

/// Starts the in-game ad SDK, before any consent is known.
class GadsmeServiceImplementor {
public:
    void Initialize(const Ref<Camera>& camera);
    void OnGamePhaseChange(const Ref<Camera>& camera);
};

/// Starts the mediation SDK, and hands it the player's consent.
class ZoMaxManager : public Object {
public:
    /// `onComplete` hears true on the main thread once the SDK is ready, or false at once.
    static void Initialize(Ref<MaxPrivacyManager> privacyManager, Callback<bool> onComplete);
    static void ContinueInitialization(bool consent);
    static void ShowMediationDebugger();
    static Ref<MaxPrivacyManager> PrivacyManager() { return Slot<ZoMaxManager>().privacyManager; }

private:
    void OnSdkInitialized();

    Callback<bool> OnCompleteCallback;
    Ref<MaxPrivacyManager> privacyManager;
};

}  // namespace Modules::Advertising
