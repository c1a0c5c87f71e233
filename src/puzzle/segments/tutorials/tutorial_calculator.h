#pragma once

#include "puzzle/pipes/pipe.h"

namespace Drennick::Pipes {

class CorrugatedHose;

/// Chooses what the drag tutorial points at. Its points are on the overlay, from the middle of the active screen.
class TutorialCalculator {
public:
    bool TryCalculatePathPoints(const PipeList& pipes, const Ref<BaseConnector>& initialConnector, Vector3& startPoint,
                                Vector3& endPoint) const;
    /// The hose that is fewest joints away from `pipe`.
    Ref<CorrugatedHose> GetFirstHose(const Ref<Pipe>& pipe, int pipesCount) const;
    void CountPoints(Vector3 fromPos, Vector3 toPos, Vector3& startPoint, Vector3& endPoint) const;

    static Vector3 ToOverlay(Vector3 worldPosition);
};

}  // namespace Drennick::Pipes
