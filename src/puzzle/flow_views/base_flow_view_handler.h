#pragma once

#include "puzzle/pipes/base_connector.h"

namespace Engine {
class PropertyBlock;
struct PropertyId;
}  // namespace Engine

namespace Drennick::Pipes {

/// Shows liquid running into a pipe and out of it. It only draws: it knows nothing of the network.
class BaseFlowViewHandler : public Behaviour {
public:
    virtual void Initialize() {}
    /// Liquid enters by `connector` and reaches the far end after `duration` seconds. The base plays the sound.
    virtual void FillPipe(Ref<BaseConnector> connector, LiquidType liquidType, float duration);
    /// The liquid that entered by `connector` stops coming.
    virtual void ReleasePipe(Ref<BaseConnector> /*connector*/, float /*duration*/) {}
    /// Empty at once.
    virtual void CustomReset() {}

protected:
    static void SetColors(PropertyBlock& block, LiquidType liquid, PropertyId core, PropertyId border, PropertyId list);

private:
    std::vector<std::string> soundsList{"tube_full_up_01", "tube_full_up_02", "tube_full_up_03", "tube_full_up_04",
                                        "tube_full_up_05"};

    AUTHORED_FIELDS(BaseFlowViewHandler, Behaviour, soundsList);
};

}  // namespace Drennick::Pipes
