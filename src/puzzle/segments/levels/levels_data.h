#pragma once

#include "puzzle/segments/levels/reference_level.h"

namespace Engine {
class Sprite;
}

namespace Drennick::Pipes {

/// All levels, and the numbers that score them.
class LevelsData : public Asset {
public:
    struct MoneySettings {
        int maxMoneyReward = 0;    ///< For each star of a normal level.
        int bonusMoneyReward = 0;  ///< For each star of a bonus level.
        int moneyMultiplier = 0;
        int bonusMoneyMultiplier = 0;
        int coinMoneyReward = 0;  ///< For each collected coin.

        AUTHORED_RECORD(MoneySettings, maxMoneyReward, bonusMoneyReward, moneyMultiplier, bonusMoneyMultiplier,
                        coinMoneyReward);
    };

    /// Where a sprite is.
    struct Path {
        /// Removes the text of the file's extension wherever it occurs.
        void RemoveExtension();

        std::string path;

        AUTHORED_RECORD(Path, path);
    };

    const std::vector<std::shared_ptr<ReferenceLevelGroup>>& LevelsGroups() const { return levelsGroups; }
    MoneySettings SettingsMoney() const { return moneySettings; }
    float RotateTime() const { return rotateTime; }
    bool IsPlumberFailEnabled() const { return enablePlumberFail; }
    int MistakesForThreeStars() const { return mistakesForThreeStars; }
    int MistakesForTwoStars() const { return mistakesForTwoStars; }
    int MistakesForOneStar() const { return mistakesForOneStar; }
    float SegmentResultDelay() const { return segmentResultDelay; }
    float RoomSegmentResultDelay() const { return roomSegmentResultDelay; }
    float ObjectZoomSize() const { return objectZoomSize; }
    float ObjectZoomedTime() const { return objectZoomedTime; }

    // Each gives null when there is no such picture.
    std::shared_ptr<Sprite> GetStartLevelAnnouncer(LevelContentType kind) const;
    std::shared_ptr<Sprite> GetFinishLevelAnnouncer(LevelContentType kind) const;
    std::shared_ptr<Sprite> GetMechanicLevelAnnouncer(SpecialMechanicsType mechanic) const;

private:
    std::vector<std::shared_ptr<ReferenceLevelGroup>> levelsGroups;
    MoneySettings moneySettings;
    OrderedMap<LevelContentType, Path> startAnnouncersSprites;
    OrderedMap<LevelContentType, Path> finishAnnouncersSprites;
    OrderedMap<SpecialMechanicsType, Path> mechanicAnnouncersSprites;
    float rotateTime = 0;            ///< Of a valve.
    bool enablePlumberFail = false;  ///< Wetting a target that must stay dry ends the segment.
    int mistakesForThreeStars = 0;
    int mistakesForTwoStars = 0;
    int mistakesForOneStar = 0;
    float segmentResultDelay = 0;  ///< Of a segment without a room.
    float roomSegmentResultDelay = 0;
    float objectZoomSize = 8;
    float objectZoomedTime = 1;

    AUTHORED_FIELDS(LevelsData, Asset, levelsGroups, moneySettings, startAnnouncersSprites, finishAnnouncersSprites,
                    mechanicAnnouncersSprites, rotateTime, enablePlumberFail, mistakesForThreeStars,
                    mistakesForTwoStars, mistakesForOneStar, segmentResultDelay, roomSegmentResultDelay, objectZoomSize,
                    objectZoomedTime);
};

}  // namespace Drennick::Pipes
