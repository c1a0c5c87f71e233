#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// What the game's navigation needs to know of the builder.
class BuilderCommonData : public Asset {
public:
    /// When set, a free unlock waits for the menu instead of being offered between levels.
    bool SkipMetaState() const { return skipMetaState; }

private:
    bool skipMetaState = false;

    AUTHORED_FIELDS(BuilderCommonData, Asset, skipMetaState);
};

}  // namespace Modules::UiKit::Builder
