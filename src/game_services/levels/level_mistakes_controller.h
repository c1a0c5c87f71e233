#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {
class LevelsData;
}

namespace Kestro::Services {

/// Counts a level's failed segments, and turns them into its stars.
class LevelMistakesController : public Object {
public:
    explicit LevelMistakesController(std::shared_ptr<Drennick::Pipes::LevelsData> data) : levelsData(std::move(data)) {}

    void AddMistake() { ++mistakes; }
    /// From 1 to 3.
    int GetStarsCountForLevel() const;

private:
    int mistakes = 0;
    std::shared_ptr<Drennick::Pipes::LevelsData> levelsData;
};

}  // namespace Kestro::Services
