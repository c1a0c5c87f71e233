#pragma once

#include "engine/engine.h"
#include "game_services/themes/theme_type.h"

namespace Drennick::Pipes {

/// A level's kind, which decides who stands in its rooms and how its results are staged.
enum class LevelContentType { None, Bathroom, Fire, BBQ, Thief, Gas, Pig, Lab, Dungeon, Builder };
ENUM_NAMES(LevelContentType, None, Bathroom, Fire, BBQ, Thief, Gas, Pig, Lab, Dungeon, Builder);

enum class SpecialMechanicsType { None, Pin, Valve, Sand, Mud };
ENUM_NAMES(SpecialMechanicsType, None, Pin, Valve, Sand, Mud);

/// Something that the levels data lists by an id.
class Reference : public Object {
public:
    explicit Reference(std::string id = {}) : id(std::move(id)) {}

    const std::string& Id() const { return id; }

private:
    std::string id;

    AUTHORED_FIELDS(Reference, void, id);
};

/// One level: its segments, its kind, the mechanic that it introduces and its theme.
class ReferenceLevel : public Reference {
public:
    using Reference::Reference;

    /// In play order.
    const std::vector<std::string>& SegmentPaths() const { return segments; }
    bool IsBonus() const {
        return LevelSpecialType == LevelContentType::Thief || LevelSpecialType == LevelContentType::Dungeon ||
               SpecialMechanicsType == Pipes::SpecialMechanicsType::Sand;
    }

    bool IsSpecialLevelTheme = false;  ///< It wears `ThemeType`, not the theme that the player's progress selects.
    LevelContentType LevelSpecialType = LevelContentType::Bathroom;
    Pipes::SpecialMechanicsType SpecialMechanicsType = Pipes::SpecialMechanicsType::None;
    Kestro::Services::ThemeType ThemeType = Kestro::Services::ThemeType::None;

private:
    std::vector<std::string> segments;

    AUTHORED_FIELDS(ReferenceLevel, Reference, segments, IsSpecialLevelTheme, LevelSpecialType, SpecialMechanicsType,
                    ThemeType);
};

/// Levels that are played in order at first, and shuffled among themselves when the game repeats.
class ReferenceLevelGroup : public Reference {
public:
    explicit ReferenceLevelGroup(std::string id = {}, bool /*init*/ = false) : Reference(std::move(id)) {}

    const std::vector<std::shared_ptr<ReferenceLevel>>& Levels() const { return levels; }

private:
    std::vector<std::shared_ptr<ReferenceLevel>> levels;

    AUTHORED_FIELDS(ReferenceLevelGroup, Reference, levels);
};

}  // namespace Drennick::Pipes
