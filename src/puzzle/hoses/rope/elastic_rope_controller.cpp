/*
 * Shapes a hose as a chain of nodes between two end points and shows it as a tube. OnPhysicsStep
 * pins the end nodes, arranges the others from the ends inwards and steps them all; OnLateFrame
 * pins the ends again, samples the curve and hands it to the material and the edge colliders. The
 * curve in splinePoints closes the loop, since the next physics step sizes the start handle by it.
 * Node positions are offsets from the object's position.
 */
#include "puzzle/hoses/rope/elastic_rope_controller.h"

#include "engine/physics/2d/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "framework/math/bezier.h"
#include "puzzle/hoses/rope/tube_mesh.h"
#include "puzzle/pipes/base_connector.h"

namespace Drennick::Pipes {
namespace {

const PropertyId StepsCountId{"_StepsCount"};
const PropertyId VisiblePartId{"_VisiblePart"};
const PropertyId PositionsId{"_Positions"};

constexpr const char* defaultMaterialPath = "Materials/Hose";
constexpr float fullyVisibleLength = 50;  // The tube mesh's full length, in world units.
constexpr float colliderHalfWidth = 0.6f;
constexpr float meshBoundsSize = 10;
constexpr int maxSplinePoints = 64;

float SignedAngleAboutZ(Vector3 from, Vector3 to) {
    return SignedAngle(from, to, Axis::forward);
}

Vector3 TurnAboutZ(Vector3 vector, float degrees) {
    return AngleAxis(degrees, Axis::forward) * vector;
}

float LengthOf(const ElasticRopeController::Line& line) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

}  // namespace

// The first placement is kept; once one is set, later calls have no effect.
void ElasticRopeController::SetFreeConnectorPlacement(Callback<float> placement) {
    if (!ConnectorPlacement) ConnectorPlacement = std::move(placement);
}

// Index 0 gives a depth of 2, index 3 a depth of 8. It needs currentMaterial, which CreateTube
// sets; the depth reaches the curve in the next UpdateSpline.
void ElasticRopeController::UpdateZPos(int hoseIndex) {
    currentZPos = (hoseIndex + 1) * 2.f;
    const float shadowRange = static_cast<float>(hoseIndex + HoseShadowZBaseOffset);
    currentMaterial->SetFloat(HoseShadowZOffsetID, shadowRange);
    const Ref<BaseConnector> connector = GetComponentInChildren<BaseConnector>();
    if (!connector) return;
    if (const Ref<Renderer> renderer = connector->GetComponentInChildren<Renderer>()) {
        renderer->GetMaterial()->SetFloat(ConnectorShadowZOffsetID, shadowRange);
    }
}

void ElasticRopeController::SetTensionTweenState(bool isEnabled) {
    // The middle node, rounded down: index 4 of 9 nodes.
    nodes.at(static_cast<std::size_t>(NodesCount * 0.5f)).shouldTween = isEnabled;
}

std::vector<Vector3> ElasticRopeController::GetCubicSpline(Vector3 startPoint, Vector3 endPoint, Vector3 startPivot,
                                                           Vector3 endPivot, int pointsCount) {
    std::vector<Vector3> points;
    points.reserve(std::max(pointsCount, 0));
    for (int j = 0; j < pointsCount; ++j) {
        const float t = pointsCount > 1 ? static_cast<float>(j) / (pointsCount - 1) : 0;
        points.push_back(Modules::General::Bezier::GetCubicPoint(startPoint, endPoint, startPivot, endPivot, t));
    }
    return points;
}

// Spreads as many points as the line has evenly along its length, keeping both ends. Points at 0,
// 1 and 4 on a straight line get a spacing of 4 / 2 = 2 and become 0, 2 and 4.
ElasticRopeController::Line ElasticRopeController::Uniform(const Line& line, float& oneSegLength) {
    const int count = static_cast<int>(line.size());
    oneSegLength = count > 1 ? LengthOf(line) / (count - 1) : 0;
    if (count < 3) return line;
    Line even{line.front()};
    int segment = 0;
    float walked = 0;  // The share of the present segment behind us.
    for (int i = 1; i < count - 1; ++i) {
        float rest = oneSegLength;
        float length = glm::distance(line[segment], line[segment + 1]);
        // Uses up whole segments until the remaining step fits into the present one. Stopping at
        // the last segment keeps rounding from running past the end of the line.
        while (segment < count - 2 && rest > length * (1 - walked)) {
            rest -= length * (1 - walked);
            ++segment;
            walked = 0;
            length = glm::distance(line[segment], line[segment + 1]);
        }
        // walked carries over, as several new points may fall into one segment. Coinciding points
        // give a length of 0, which must not be divided by.
        walked = Mathf::Clamp01(walked + (length > 0 ? rest / length : 0));
        even.push_back(line[segment] + (line[segment + 1] - line[segment]) * walked);
    }
    even.push_back(line.back());
    return even;
}

ElasticRopeController::Line ElasticRopeController::LerpLines(const Line& lineA, const Line& lineB, float lerpFactor) {
    const float factor = Mathf::Clamp01(lerpFactor);
    Line blended(std::min(lineA.size(), lineB.size()));
    for (std::size_t i = 0; i < blended.size(); ++i) blended[i] = lineA[i] + (lineB[i] - lineA[i]) * factor;
    return blended;
}

ElasticRopeController::Line ElasticRopeController::GetNodePoints(const std::vector<ElasticRopeNode>& nodes) {
    Line points;
    points.reserve(nodes.size());
    for (const ElasticRopeNode& node : nodes) points.emplace_back(node.Position, 0);
    return points;
}

void ElasticRopeController::OnCreated() {
    // The hose's material holds this many curve points at most.
    SplinePrecission = std::clamp(SplinePrecission, 2, maxSplinePoints);
    // The nodes come first: CreateNodes may raise NodesCount, and GetSpline throws if the weights
    // were made for another count.
    CreateNodes();
    bezier.emplace(NodesCount, SplinePrecission);
    CreateTube();
    CreateColliders();
}

void ElasticRopeController::CreateNodes() {
    // The arrangement reaches four nodes in from the ends.
    NodesCount = std::max(NodesCount, 4);
    const Vector3 first = OffsetOf(FirstPoint);
    const Vector3 last = OffsetOf(LastPoint);
    nodes.clear();
    nodes.reserve(NodesCount);
    for (int i = 0; i < NodesCount; ++i) {
        nodes.emplace_back(first + (last - first) * (static_cast<float>(i) / (NodesCount - 1)));
    }
    // The links point into the vector, so it must not be resized or reordered once they are set.
    for (int i = 1; i < NodesCount; ++i) {
        nodes[i].PrevNode = &nodes[i - 1];
        nodes[i - 1].NextNode = &nodes[i];
    }
}

void ElasticRopeController::CreateTube() {
    const std::shared_ptr<Mesh> mesh = TubeMesh::CreateMesh(meshSegmentsCount, largeRadius, smallRadius);
    // The material moves the vertices far from their rest shape.
    mesh->SetBounds({mesh->GetBounds().center, Vector3(meshBoundsSize)});
    if (!material) material = Material::Require(defaultMaterialPath);
    // Each hose needs its own copy, because UpdateMaterial writes this hose's curve into it.
    material = material->Copy();
    currentMaterial = material;
    tube = GetObject()->AddComponent<MeshRenderer>();
    tube->SetMesh(mesh);
    tube->SetSharedMaterial(material);
    tube->SetSilhouette(TubeMesh::CreateSilhouette(meshSegmentsCount, largeRadius, smallRadius));
}

void ElasticRopeController::CreateColliders() {
    hoseColliderUpperBound = GetObject()->AddComponent<EdgeCollider2D>();
    hoseColliderLowBound = GetObject()->AddComponent<EdgeCollider2D>();
    // Taken before FitStartHandle first rewrites the handle, after which its resting length would
    // be lost.
    minStartDirection = glm::length(FirstDirection->LocalPosition());
}

void ElasticRopeController::OnPhysicsStep() {
    const float depth = nodes.front().Position.z;
    if (!splinePoints.empty()) FitStartHandle(depth);
    // The ends are placed before ArrangeNodes, which builds inwards from them.
    nodes.front().Place({Vector2(OffsetOf(FirstPoint)), depth});
    nodes.back().Place({Vector2(OffsetOf(LastPoint)), depth});
    ArrangeNodes();
    const Vector3 span = LastPoint->Position() - FirstPoint->Position();
    for (ElasticRopeNode& node : nodes) {
        node.Step(InertiaCoeff);
        node.HoseVector = span;
    }
}

void ElasticRopeController::FitStartHandle(float depth) {
    // A long hose leaves its fixed end in a wide arc, a short one in a tight one.
    const float half = LengthOf(splinePoints) * 0.5f;
    Vector3 handle = FirstDirection->LocalPosition();
    handle.z = depth;
    // The wanted length is held between the resting length and half the curve. With a maximum of 5
    // and a resting length of 1, curves of 20, 6 and 1 give 5, 3 and 1; the resting length wins
    // where half the curve is shorter.
    float length = maxStartDirectionOffset;
    if (length < minStartDirection) {
        length = minStartDirection;
    } else if (length > std::max(half, minStartDirection)) {
        length = std::max(half, minStartDirection);
    }
    FirstDirection->SetLocalPosition(Normalized(handle) * length);
}

void ElasticRopeController::ArrangeNodes() {
    const int last = NodesCount - 1;
    const Vector3 firstPoint = FirstPoint->Position();
    const Vector3 lastPoint = LastPoint->Position();
    // A quarter of the gap: ends 4 apart give 1, and from 4.8 on it stays 1.2. The lower limit
    // keeps the tangents from shrinking to nothing when the ends meet, as their directions are
    // needed below.
    const float tangentLength = Mathf::Clamp(0.25f * glm::distance(firstPoint, lastPoint), 0.001f, 1.2f);
    const Vector3 startTangent = Normalized(FirstDirection->Position() - firstPoint) * tangentLength;
    const Vector3 endTangent = Normalized(LastDirection->Position() - lastPoint) * tangentLength;

    nodes[1].Place(nodes[0].Position + startTangent);
    nodes[last - 1].Place(nodes[last].Position + endTangent);
    // The start turns half-way towards the other end's handle, the end 0.3 of the way.
    const Vector3 across = nodes[last - 1].Position - nodes[1].Position;
    // If across lies 60 degrees off the start tangent, this link turns by 30.
    nodes[2].Place(nodes[1].Position + TurnAboutZ(startTangent, 0.5f * SignedAngleAboutZ(startTangent, across)));
    nodes[last - 2].Place(nodes[last - 1].Position +
                          TurnAboutZ(endTangent, 0.3f * SignedAngleAboutZ(endTangent, -across)));
    // Nodes 3 to last - 3 exist from seven nodes up; with seven, that is node 3 alone.
    if (NodesCount >= 7) ArrangeMiddle();
}

void ElasticRopeController::ArrangeMiddle() {
    const int last = NodesCount - 1;
    const Vector3 start = nodes[2].Position;
    const Vector3 end = nodes[last - 2].Position;
    const float reach = 0.5f * glm::distance(start, end);
    // The start pivot carries on along the link from node 1 to node 2. The end pivot sets out from
    // node last - 3 where earlier steps left it, so the targets also depend on that node's motion.
    const Vector3 startPivot = start + (start - nodes[1].Position) * reach;
    const Vector3 endPivot = nodes[last - 3].Position + (end - nodes[last - 1].Position) * (reach * 0.5f);
    // One target for each node from 2 to last - 2, hence targets[i - 2]. Ten nodes give six
    // targets, and nodes 3 to 6 take the middle four; the outer two belong to nodes already
    // placed.
    const std::vector<Vector3> targets = GetCubicSpline(start, end, startPivot, endPivot, NodesCount - 4);
    for (int i = 3; i <= last - 3; ++i) nodes[i].SetTarget(targets[i - 2]);
}

void ElasticRopeController::OnLateFrame() {
    // The ends are taken where they are now, after this frame's tweens, so that the tube never lags its connectors
    // in a frame without a physics step.
    nodes.front().Place({Vector2(OffsetOf(FirstPoint)), nodes.front().Position.z});
    nodes.back().Place({Vector2(OffsetOf(LastPoint)), nodes.front().Position.z});
    UpdateSpline();
    UpdateMaterial();
    UpdateColliders();
}

void ElasticRopeController::UpdateSpline() {
    preSplinePoints = GetNodePoints(nodes);
    float oneSegLength = 0;
    // A coefficient of 0 keeps the nodes' own spacing, 1 makes it even.
    orderedPreSplinePoints = LerpLines(preSplinePoints, Uniform(preSplinePoints, oneSegLength), realToAverageLerpCoeff);
    splinePoints = bezier->GetSpline(orderedPreSplinePoints);
    splineLength = LengthOf(splinePoints);
    // A gas hose keeps the depth of its nodes and does not call ConnectorPlacement.
    if (isGasHose) return;
    for (Vector4& point : splinePoints) point.z = currentZPos;
    ConnectorPlacement(currentZPos);
}

void ElasticRopeController::UpdateMaterial() {
    // A curve 10 units long shows 0.2 of the tube; from 50 on, all of it is drawn.
    const float visiblePart = Mathf::Clamp01(splineLength / fullyVisibleLength);
    currentMaterial->SetInt(StepsCountId, static_cast<int>(splinePoints.size()));
    currentMaterial->SetFloat(VisiblePartId, visiblePart);
    currentMaterial->SetVectorArray(PositionsId, splinePoints);
    tube->SetDrawnIndices(
        TubeMesh::IndicesCovering(meshSegmentsCount, visiblePart),
        TubeMesh::IndicesCovering(meshSegmentsCount, visiblePart, TubeMesh::SilhouetteIndicesPerRing));
}

void ElasticRopeController::UpdateColliders() {
    std::vector<Vector2> upper(splinePoints.size());
    std::vector<Vector2> lower(splinePoints.size());
    for (std::size_t i = 1; i < splinePoints.size(); ++i) {
        const Vector3 step = Vector3(splinePoints[i] - splinePoints[i - 1]);
        // Coinciding samples have no direction to normalise; with zero instead, both edges meet on
        // the curve there.
        const Vector2 along = glm::length(step) > 1e-5f ? Vector2(glm::normalize(step)) : Vector2(0);
        // A quarter turn to the left: where the hose runs right, upper lies 0.6 above the curve
        // and lower 0.6 below; where it runs left, they change sides.
        const Vector2 side = Vector2(-along.y, along.x) * colliderHalfWidth;
        upper[i] = Vector2(splinePoints[i]) + side;
        lower[i] = Vector2(splinePoints[i]) - side;
    }
    hoseColliderUpperBound->SetPoints(std::move(upper));
    hoseColliderLowBound->SetPoints(std::move(lower));
}

Vector3 ElasticRopeController::OffsetOf(const Ref<Transform>& point) const {
    return point->Position() - GetTransform()->Position();
}

}  // namespace Drennick::Pipes
