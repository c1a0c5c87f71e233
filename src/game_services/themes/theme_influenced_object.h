/*
 * Declares a component that restyles its object whenever the theme changes, and the keys by which
 * its templates are chosen. What happens to the object depends on one authored type, which selects
 * a private styling method. The renderer is looked up on creation and the first theme is applied
 * on start. Code outside can also apply a theme directly, without waiting for the event.
 */
#pragma once

#include "engine/render/property_block.h"
#include "game_services/themes/theme_type.h"

namespace Engine {
class Renderer;
}

namespace Kestro::Services {

class ThemeInfo;

// clang-format off
enum class ThemeInfluencedObjectType {
    // The names are listed again in `ENUM_NAMES` below, so a new kind has to be added to both
    // lists and to the switch in `SetThemeValues`.
    None, BackWall, WallBricks, Floor, Bathroom, Hose, Connector, Pipe, SpecialRoom, UniversalShadowItem, PipeConnector,
    Valve, SpecialPipeShadow, GeneralAtlasItem, SandObstacle, SandObstacleWall, MetaBack, MetaGeneralAtlasItem,
    ChangeableItem
};
// clang-format on
ENUM_NAMES(ThemeInfluencedObjectType, None, BackWall, WallBricks, Floor, Bathroom, Hose, Connector, Pipe, SpecialRoom,
           UniversalShadowItem, PipeConnector, Valve, SpecialPipeShadow, GeneralAtlasItem, SandObstacle,
           SandObstacleWall, MetaBack, MetaGeneralAtlasItem, ChangeableItem);

/// Several themes as one key. In data: "First, Second".
struct ThemeList {
    static ThemeList FromData(const DataValue& data);
    // Order counts: "First, Second" and "Second, First" are different keys, though both match the
    // same themes.
    bool operator==(const ThemeList&) const = default;

    std::vector<ThemeType> themes;
};

/// Restyles its object for the current theme, in the way that its type says.
class ThemeInfluencedObject : public Behaviour {
public:
    static constexpr float HoseZOffset = 50;  ///< The depth of a back wall.

    ThemeInfluencedObjectType Type() const { return type; }
    // Doesn't restyle the object; the new type takes effect when a theme is next applied.
    void SetType(ThemeInfluencedObjectType value) { type = value; }

    /// For an object that is themed before it has been active.
    void UpdateComponents();
    void SetThemeValues(ThemeType theme);
    void UpdateTheme(ThemeType theme) { SetThemeValues(theme); }
    // Styles this object alone and leaves the current theme as it is, so the next theme change
    // replaces the result.
    void UaSetTheme(ThemeType theme) { SetThemeValues(theme); }
    void OnShadowClick(bool isShadowOff);

private:
    static constexpr PropertyId HoseMainColorId{"_Color1"};
    static constexpr PropertyId HoseSecondMainColorId{"_Color2"};
    // The same shader property as `PipeShadowColorId`. A hose gets its outline colour there, while
    // the other kinds get the pipe's shadow colour.
    static constexpr PropertyId HoseOutlineColorId{"_OutlineColor"};
    static constexpr PropertyId HoseShadowColorId{"_ShadowColor"};
    static constexpr PropertyId PipeShadowColorId{"_OutlineColor"};
    static constexpr PropertyId PipeShadowOffsetId{"_OutlineRange"};
    static constexpr PropertyId ShadowRangeId{"_ShadowRange"};
    static constexpr PropertyId SandObstacleColorId{"_TintColor"};
    static constexpr PropertyId BathroomTextureId{"_MainTex"};

    void OnCreated() override { UpdateComponents(); }
    void OnStarted() override;

    void StyleBackWall();
    void StyleFloor();
    void StyleRoom(const std::shared_ptr<Texture>& texture);
    void StyleHose();
    void StyleConnector();
    void StylePipe();
    void StyleValve();
    void StyleSpecialPipeShadow();
    void StyleShadow();
    void SwapChangeableItem(ThemeType theme);
    const Ref<SceneObject>* FindChangeableItem(ThemeType theme) const;

    ThemeInfluencedObjectType type = ThemeInfluencedObjectType::None;
    bool isNoMaterial = false;                                        ///< A connector keeps its own material.
    OrderedMap<ThemeList, Ref<SceneObject>> changeableItemsByThemes;  ///< `None` marks the default.

    // Replaced on each call of `SetThemeValues`, and null if the last theme asked for had no data.
    std::shared_ptr<ThemeInfo> info;
    Ref<Renderer> meshRenderer;
    // The shadow value saved by the last `OnShadowClick(true)`, and 0 before that.
    float baseShadowYPos = 0;

    AUTHORED_FIELDS(ThemeInfluencedObject, Behaviour, type, isNoMaterial, changeableItemsByThemes);
};

}  // namespace Kestro::Services
