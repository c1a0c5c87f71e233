#pragma once

#include "game_services/forward.h"

namespace Engine {
class Texture;
}

namespace Kestro::Services {

/// How a dragged hose end is offset from the finger.
enum class HoseMovementType { None, MovementDirection, FixedLocalOffset, WorldOffset };
ENUM_NAMES(HoseMovementType, None, MovementDirection, FixedLocalOffset, WorldOffset);

/// How hoses handle. Each hose copies these when it is set up.
class HoseData : public Asset {
public:
    const std::shared_ptr<Drennick::Pipes::HoseTweenSettings>& HoseTweenSettings() const { return hoseTweenSettings; }
    HoseMovementType MovementType() const { return movementType; }
    float FingerOffset() const { return baseFingerOffset; }
    /// From how far in front of a connector an end makes its last approach.
    float OffsetBeforeConnect() const { return offsetBeforeConnect; }
    float ConnectorDefaultHeight() const { return connectorDefaultHeight; }
    bool IsAutoRotateEnabled() const { return isAutoRotateEnabled; }
    float AutoRotateRadius() const { return autoRotateRadius; }
    float TimerForDisconnect() const { return timerForDisconnect; }
    /// What a connected, locked connector shows.
    const std::shared_ptr<Texture>& AtlassForConnected() const { return atlassForConnected; }
    Vector2 HoseMovementOffset() const { return hoseMovementOffset; }

    /// For this run only.
    void UpdateFingerOffset(float offset) { baseFingerOffset = offset; }

private:
    std::shared_ptr<Drennick::Pipes::HoseTweenSettings> hoseTweenSettings;
    HoseMovementType movementType = HoseMovementType::None;
    float baseFingerOffset = 0;
    float offsetBeforeConnect = 4;
    float connectorDefaultHeight = 0.4f;
    bool isAutoRotateEnabled = false;
    float autoRotateRadius = 3;
    float timerForDisconnect = 1;
    std::shared_ptr<Texture> atlassForConnected;
    Vector2 hoseMovementOffset{0};

    AUTHORED_FIELDS(HoseData, Asset, hoseTweenSettings, movementType, baseFingerOffset, offsetBeforeConnect,
                    connectorDefaultHeight, isAutoRotateEnabled, autoRotateRadius, timerForDisconnect,
                    atlassForConnected, hoseMovementOffset);
};

}  // namespace Kestro::Services
