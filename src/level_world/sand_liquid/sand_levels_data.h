/*
 * Holds the tuning values of sand segments in one asset that is read through getters and has no
 * setters. The fields carry defaults and are listed for authoring at the end of the class. Nothing
 * here checks a range or combines values, so a reader gets what was authored.
 */
#pragma once

#include "level_world/sand_liquid/liquid_camera_controller.h"

namespace Drennick {

/// The tuning of sand segments: their funnels, camera, sound and depth.
class SandLevelsData : public Asset {
public:
    int ParticlesToActiveFunnel() const { return particlesToActivateFunnel; }
    float DeleteParticleDelay() const { return deleteParticleDelay; }
    LiquidCameraController::LiquidCameraType CameraType() const { return cameraType; }
    float CameraSpeed() const { return cameraSpeed; }
    float CameraOffset() const { return cameraOffset; }
    int ParticlesToFollow() const { return particlesToFollow; }
    float RoomCameraDelay() const { return roomCameraDelay; }
    float RoomCameraDelayAnnouncer() const { return roomCameraDelayAnnouncer; }
    float RoomCameraSpeed() const { return roomCameraSpeed; }
    float PlaySoundLiquidSpeed() const { return playSoundLiquidSpeed; }
    float SandVolumeOffset() const { return sandVolumeOffset; }
    int VolumeAngle() const { return volumeAngle; }
    float VolumeOffset() const { return volumeOffset; }
    // The shadow getters below do not look at this switch: while it is false they still return
    // their values, -90 and 0.2 by default, so a caller that honours it has to test it first.
    bool EnableShadow() const { return enableShadow; }
    int ShadowAngle() const { return shadowAngle; }
    float ShadowOffset() const { return shadowOffset; }

private:
    int particlesToActivateFunnel = 25;
    float deleteParticleDelay = 0.1f;
    LiquidCameraController::LiquidCameraType cameraType = LiquidCameraController::LiquidCameraType::FollowFirstN;
    float cameraSpeed = 0.3f;
    float cameraOffset = -5;
    int particlesToFollow = 10;
    float roomCameraDelay = 1;
    float roomCameraDelayAnnouncer = 1.8f;
    float roomCameraSpeed = 30;
    float playSoundLiquidSpeed = 0.05f;
    // Independent of `volumeOffset` below, although both start at 0.4; changing one leaves the
    // other as it was.
    float sandVolumeOffset = 0.4f;
    int volumeAngle = 45;  ///< Of the rocks' walls, as is `volumeOffset`.
    float volumeOffset = 0.4f;
    bool enableShadow = false;
    int shadowAngle = -90;
    float shadowOffset = 0.2f;

    AUTHORED_FIELDS(SandLevelsData, Asset, particlesToActivateFunnel, deleteParticleDelay, cameraType, cameraSpeed,
                    cameraOffset, particlesToFollow, roomCameraDelay, roomCameraDelayAnnouncer, roomCameraSpeed,
                    playSoundLiquidSpeed, sandVolumeOffset, volumeAngle, volumeOffset, enableShadow, shadowAngle,
                    shadowOffset);
};

}  // namespace Drennick
