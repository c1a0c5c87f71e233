#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// A band that faces the camera, its width (in world units) and colour blended from its start to its end.
class RibbonRenderer : public Renderer {
public:
    void SetStartWidth(float value) { startWidth = value; }
    void SetEndWidth(float value) { endWidth = value; }
    void SetStartColor(Color value) { startColor = value; }
    void SetEndColor(Color value) { endColor = value; }
    Color EndColor() const { return endColor; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

private:
    virtual std::vector<Vector3> WorldPoints() const = 0;

    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

    AUTHORED_FIELDS(RibbonRenderer, Renderer, startWidth, endWidth, startColor, endColor);
};

/// A band through given points.
class LineRenderer : public RibbonRenderer {
public:
    const std::vector<Vector3>& Positions() const { return positions; }
    void SetPositionCount(int count) { positions.resize(count); }
    void SetPosition(int index, Vector3 value) { positions.at(index) = value; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }

private:
    std::vector<Vector3> WorldPoints() const override;

    std::vector<Vector3> positions;
    bool useWorldSpace = true;

    AUTHORED_FIELDS(LineRenderer, RibbonRenderer, positions, useWorldSpace);
};

/// A band that starts at the object and follows where it has been for the last `time` seconds.
class TrailRenderer : public RibbonRenderer {
public:
    void SetEmitting(bool value) { emitting = value; }
    void Clear() { marks.clear(); }

    /// After whatever moves the object.
    int ExecutionOrder() const override { return -engineOrder; }

private:
    struct Mark {
        Vector3 position;
        float time;
    };

    void OnLateFrame() override;
    void OnDeactivated() override;
    std::vector<Vector3> WorldPoints() const override;

    std::deque<Mark> marks;  ///< Newest first.
    float time = 0.4f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    AUTHORED_FIELDS(TrailRenderer, RibbonRenderer, time, minVertexDistance, emitting);
};

}  // namespace Engine
