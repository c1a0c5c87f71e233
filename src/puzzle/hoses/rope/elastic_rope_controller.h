#pragma once

#include "engine/render/material.h"
#include "puzzle/hoses/rope/bezier.h"
#include "puzzle/hoses/rope/elastic_rope_node.h"

namespace Engine {
class EdgeCollider2D;
class MeshRenderer;
}  // namespace Engine

namespace Drennick::Pipes {

/// Shapes a hose: a short springy chain between its ends, smoothed into the curve that bends the tube's mesh.
/// Nodes and curve points are world offsets from this object.
class ElasticRopeController : public Behaviour {
public:
    using Line = std::vector<Vector4>;

    /// The hose takes the rope's material when it is created.
    int ExecutionOrder() const override { return -1; }

    /// The curve of the last frame, with one point for each of `SplinePrecission`.
    const Line& SplinePoints() const { return splinePoints; }
    float SplineLength() const { return splineLength; }
    float CurrentZPos() const { return currentZPos; }
    void SetCurrentZPos(float value) { currentZPos = value; }
    /// This hose's own copy, made when the rope is created.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    /// Places the resting free end at the hose's depth. Only the first callback is kept.
    void SetFreeConnectorPlacement(Callback<float> placement);
    /// Gives the hose the depth of its place among the segment's hoses, 0 being in front.
    void UpdateZPos(int hoseIndex);
    /// Makes the middle of the hose wobble.
    void SetTensionTweenState(bool isEnabled);

    static std::vector<Vector3> GetCubicSpline(Vector3 startPoint, Vector3 endPoint, Vector3 startPivot,
                                               Vector3 endPivot, int pointsCount);
    /// As many points, evenly spaced along the line.
    static Line Uniform(const Line& line, float& oneSegLength);
    static Line LerpLines(const Line& lineA, const Line& lineB, float lerpFactor);
    static Line GetNodePoints(const std::vector<ElasticRopeNode>& nodes);

private:
    static constexpr PropertyId HoseShadowZOffsetID{"_ShadowRangeZ"};
    static constexpr PropertyId ConnectorShadowZOffsetID{"_OutlineRange_Z"};
    static constexpr int HoseShadowZBaseOffset = 30;

    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void CreateNodes();
    void CreateTube();
    void CreateColliders();
    void FitStartHandle(float depth);
    void ArrangeNodes();
    void ArrangeMiddle();
    void UpdateSpline();
    void UpdateMaterial();
    void UpdateColliders();
    Vector3 OffsetOf(const Ref<Transform>& point) const;

    int meshSegmentsCount = 150;
    Ref<Transform> FirstPoint;
    Ref<Transform> FirstDirection;
    Ref<Transform> LastPoint;
    Ref<Transform> LastDirection;
    int NodesCount = 8;
    float InertiaCoeff = 0.8f;
    float largeRadius = 0.7f;
    float smallRadius = 0.5f;
    float realToAverageLerpCoeff = 0.8f;
    bool isGasHose = false;  ///< Keeps the nodes' depth: a prop that takes no part in the order of hoses.
    float maxStartDirectionOffset = 2.5f;
    Ref<EdgeCollider2D> hoseColliderUpperBound;
    Ref<EdgeCollider2D> hoseColliderLowBound;
    float minStartDirection = 0;
    std::vector<ElasticRopeNode> nodes;
    int SplinePrecission = 40;
    Line preSplinePoints;
    Line orderedPreSplinePoints;
    std::optional<Bezier> bezier;
    std::shared_ptr<Material> currentMaterial;
    Ref<MeshRenderer> tube;  ///< Draws the part of the tube mesh that the curve takes.
    Line splinePoints;
    float currentZPos = 0;
    float splineLength = 0;
    Callback<float> ConnectorPlacement;
    std::shared_ptr<Material> material;

    AUTHORED_FIELDS(ElasticRopeController, Behaviour, meshSegmentsCount, FirstPoint, FirstDirection, LastPoint,
                    LastDirection, NodesCount, InertiaCoeff, largeRadius, smallRadius, realToAverageLerpCoeff,
                    isGasHose, maxStartDirectionOffset, SplinePrecission, material);
};

}  // namespace Drennick::Pipes
