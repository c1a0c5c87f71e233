#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {
class BaseConnector;
}

namespace Drennick {

class LevelObjectDestructionHandler;

/// One patch of mud: it blocks each connector until the last piece on that connector breaks.
class MudController : public Object {
public:
    using Pieces = std::vector<Ref<LevelObjectDestructionHandler>>;

    /// Real seconds after a reset in which nothing breaks the pieces.
    static constexpr float AfterResetInactivityTime = 1;

    explicit MudController(Pieces pieces);

    void Reset();

private:
    void Cover(const Ref<LevelObjectDestructionHandler>& piece);
    void IgnoreCollisionsWith(const Ref<Pipes::BaseConnector>& connector);
    void LockPieces(bool value);
    void MudPiece_OnDestroyed(Ref<LevelObjectDestructionHandler> piece);

    std::vector<Ref<Pipes::BaseConnector>> affectedConnectors;
    Pieces mudPieces;
    OrderedMap<Ref<Pipes::BaseConnector>, Pieces> connectorsEntries;  ///< The pieces that still cover each.
};

}  // namespace Drennick
