// The game's camera is orthographic, so these change its size where the stock controllers only move it.
#pragma once

#include "builder/cameras/builder_camera_controller.h"
#include "builder/cameras/builder_camera_scroll_controller.h"
#include "builder/cameras/builder_free_look_camera_controller.h"

namespace Modules::UiKit::Builder {

/// The orthographic size of the overview.
inline constexpr float SizeNormal = 1.6f;

/// Shows the overview at a location's anchor, and zooms in at any other.
class CustomBuilderCameraController : public BuilderCameraController {
    void BuilderEvents_OnCameraMoveStarted(const CameraMoveStartInfo& startInfo) override;
    void BuilderEvents_OnCameraMovedImmediately(CameraAnchorInfo& anchorInfo) override;

    float zoomSize = 1;
    std::vector<Ref<Transform>> listAnchorsBase;

    AUTHORED_FIELDS(CustomBuilderCameraController, BuilderCameraController, zoomSize, listAnchorsBase);
};

/// The camera looks at the ground at a slant, which vertical drags make up for.
class CustomBuilderCameraScrollController : public BuilderCameraScrollController {
    Vector3 DragScale() const override { return {1, 2, 1}; }

    AUTHORED_FIELDS(CustomBuilderCameraScrollController, BuilderCameraScrollController);
};

/// Also finds targets above the tapped collider, and always backs straight away from them.
class CustomBuilderFreeLookCameraController : public BuilderFreeLookCameraController {
    Ref<BuilderCameraScrollController> AddScrollController() override;
    Ref<BuilderFreeLookTarget> TargetOf(const Component& collider) const override;
    bool ZoomsOutToPreviousPosition() const override { return false; }
    void ZoomIn(const Ref<Transform>& lookAnchor) override;
    void ZoomOut() override;

    float zoomSize = 1;

    AUTHORED_FIELDS(CustomBuilderFreeLookCameraController, BuilderFreeLookCameraController, zoomSize);
};

}  // namespace Modules::UiKit::Builder
