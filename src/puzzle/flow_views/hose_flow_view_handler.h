#pragma once

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "puzzle/flow_views/base_flow_view_handler.h"

namespace Drennick::Pipes {

class ElasticRopeController;
class HoseParticleSystem;

/// Moves the two edges of a column of liquid along a hose, in the hose's own material, and starts its bubbles.
/// Along the hose, 0 is the fixed end and 1 the free end.
class HoseFlowViewHandler : public BaseFlowViewHandler {
public:
    /// Liquid that comes in by the free end runs from 1 to 0, any other from 0 to 1.
    void FillPipe(Ref<BaseConnector> connector, LiquidType liquidType, float duration) override;
    /// The trailing edge follows the leading one, in the way that the liquid came.
    void ReleasePipe(Ref<BaseConnector> connector, float duration) override;
    void CustomReset() override;

    /// Once, when the hose is created; in place of `Initialize`. The rope has made its material by then.
    void AwakeSetup(const Ref<ElasticRopeController>& ropeController);

private:
    static constexpr float WaveGap = 0.06f;
    static constexpr PropertyId WaterStartHash{"_WaterStart"};
    static constexpr PropertyId WaterEndHash{"_WaterEnd"};
    static constexpr PropertyId WaterColorHash{"_WaterColor"};
    static constexpr PropertyId WaterBorderColorHash{"_WaterBorderColor"};
    static constexpr PropertyId WaveColorHash{"_WaveColor"};
    static constexpr PropertyId ShouldUseMultipleColorsHash{"_ShouldUseMultipleColors"};
    static constexpr PropertyId WaterColorsHash{"_WaterColors"};
    static constexpr PropertyId IsFillingHash{"_IsFilling"};
    static constexpr PropertyId IsEmptyingHash{"_IsEmptying"};

    static constexpr std::string_view MovableFieldName = "isMovableConnector";

    /// Whether `connector` is a hose's free end.
    static bool IsBackwards(const Ref<BaseConnector>& connector);
    /// A linear tween of one edge, in a new sequence; `flag` is 1 while it runs.
    void Sweep(PropertyId edge, float from, float to, float duration, PropertyId flag);

    std::shared_ptr<Material> material;
    Sequence tweenSequence;
    std::vector<Ref<HoseParticleSystem>> particleSystems;

    AUTHORED_FIELDS(HoseFlowViewHandler, BaseFlowViewHandler);
};

}  // namespace Drennick::Pipes
