/*
 * Turns a theme into materials, shader properties and child objects for one scene object.
 * `SetThemeValues` is the centre: it fetches the theme's data into `info` and then picks one
 * styling helper by `type`. The helpers read `info` and mostly `meshRenderer`, so they must not
 * run before both are set. `OnStarted` applies the theme already chosen and then subscribes, so
 * later changes take the same path. `OnShadowClick` stands apart from this and only swaps a shadow
 * value between zero and a saved number.
 */
#include "game_services/themes/theme_influenced_object.h"

#include "engine/render/renderer.h"
#include "framework/extensions/string_extension.h"
#include "game_services/assets/engine_extensions.h"
#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "game_services/themes/themes_data.h"
#include "puzzle/flow_views/pipe_flow_view_handler.h"
#include "puzzle/hoses/hose_connector_tweener.h"
#include "puzzle/valves_pins/blink_tweener.h"

namespace Kestro::Services {

using Kind = ThemeInfluencedObjectType;

ThemeList ThemeList::FromData(const DataValue& data) {
    ThemeList list;
    for (const std::string& name : General::StringExtension::Split(data.AsText(), ", ")) {
        // Empty names are skipped, so blank text gives an empty list, which matches no theme.
        // "First, Second" gives two entries in that order.
        if (!name.empty()) list.themes.push_back(Decode<ThemeType>(name));
    }
    return list;
}

void ThemeInfluencedObject::UpdateComponents() {
    meshRenderer = GetComponent<Renderer>();
}

void ThemeInfluencedObject::OnStarted() {
    ThemeEvents& themeEvents = ServicesHub::Instance()->GameEventService()->ThemeEvents();
    // An object that starts after the theme was chosen has missed the event, so it must ask once.
    // `None` means no theme has been chosen yet, and then the first event does the styling.
    if (themeEvents.CurrentTheme() != ThemeType::None) SetThemeValues(themeEvents.CurrentTheme());
    themeEvents.ThemeChanged.Add(this, &ThemeInfluencedObject::UpdateTheme);
}

void ThemeInfluencedObject::SetThemeValues(ThemeType theme) {
    info = DataHub::Instance()->ThemesData()->GetThemeInfoByType(theme);
    // A theme without data leaves the object looking as it did; `GetThemeInfoByType` has already
    // logged it.
    if (!info) return;
    // A fresh copy, as in `SwapChangeableItem`, can be themed before its renderer has been looked
    // up.
    if (!meshRenderer) UpdateComponents();

    // Makes the wall of a sand obstacle lighter than the obstacle while both follow one theme
    // colour: a channel of 0.5 becomes 0.8.
    constexpr float wallBrightness = 1.6f;
    // clang-format off
    switch (type) {
        case Kind::None: return;
        case Kind::BackWall: return StyleBackWall();
        case Kind::WallBricks: return meshRenderer->SetSharedMaterial(info->bricksMaterial);
        case Kind::Floor: return StyleFloor();
        case Kind::Bathroom: return StyleRoom(info->bathroomTexture);
        case Kind::Hose: return StyleHose();
        case Kind::Connector: return StyleConnector();
        case Kind::Pipe: return StylePipe();
        case Kind::SpecialRoom: return StyleRoom(info->specialTexture);
        case Kind::UniversalShadowItem:
        case Kind::PipeConnector: return StyleShadow();
        case Kind::Valve: return StyleValve();
        case Kind::SpecialPipeShadow: return StyleSpecialPipeShadow();
        // Shares the floor's material, but leaves the shadow properties alone, which `StyleFloor`
        // sets.
        case Kind::GeneralAtlasItem: return meshRenderer->SetSharedMaterial(info->floorMaterial);
        case Kind::SandObstacle: return meshRenderer->Properties().SetColor(SandObstacleColorId, info->sandLevelWallColor);
        case Kind::SandObstacleWall: return meshRenderer->Properties().SetColor(SandObstacleColorId, info->sandLevelWallColor * wallBrightness);
        case Kind::MetaBack: return meshRenderer->SetSharedMaterial(info->metaBackMaterial);
        case Kind::MetaGeneralAtlasItem: return meshRenderer->SetSharedMaterial(info->metaFloorMaterial);
        case Kind::ChangeableItem: return SwapChangeableItem(theme);
    }
    // clang-format on
}

void ThemeInfluencedObject::StyleBackWall() {
    const Vector3 position = GetTransform()->Position();
    // Only the depth is replaced, so a wall at (3, 4, 7) moves to (3, 4, 50). The value is
    // absolute, so theming again doesn't shift it further.
    GetTransform()->SetPosition({position.x, position.y, HoseZOffset});
    meshRenderer->SetSharedMaterial(info->backMaterial);
    StyleShadow();
}

void ThemeInfluencedObject::StyleFloor() {
    meshRenderer->SetSharedMaterial(info->floorMaterial);
    StyleShadow();
    // The floor takes the shadow colour like other objects, but with a range of 0.
    meshRenderer->Properties().SetFloat(PipeShadowOffsetId, 0);
}

void ThemeInfluencedObject::StyleRoom(const std::shared_ptr<Texture>& texture) {
    // The room texture goes into the second material, at index 1. Checking first means a badly set
    // up object fails before anything on it has changed.
    if (meshRenderer->SharedMaterials().size() < 2) throw ContentError(Describe() + ": a room needs two materials");
    meshRenderer->SetSharedMaterial(info->bathroomMaterial);
    // This writes into the shared material itself, not into this renderer's property block, so
    // whatever else uses that material shows the new texture too.
    meshRenderer->SharedMaterials()[1]->SetTexture(BathroomTextureId, texture);
    StyleShadow();
}

void ThemeInfluencedObject::StyleHose() {
    // The colours go into the shared material, so hoses with the same material change together.
    const std::shared_ptr<Material> material = meshRenderer->SharedMaterial();
    material->SetColor(HoseMainColorId, info->hoseColor);
    material->SetColor(HoseSecondMainColorId, info->hoseSecondColor);
    material->SetColor(HoseOutlineColorId, info->hoseOutlineColor);
    material->SetColor(HoseShadowColorId, info->hoseShadowColor);
}

void ThemeInfluencedObject::StyleConnector() {
    const auto tweener = GetComponent<Drennick::Pipes::HoseConnectorTweener>();
    if (!tweener) return;
    // Null tells the tweener to keep the connector's own material. The shadow colour is passed in
    // either case.
    tweener->SetMaterial(isNoMaterial ? nullptr : info->connectorsMaterial, info->pipeShadowColor, PipeShadowColorId);
}

void ThemeInfluencedObject::StylePipe() {
    // The flow view draws its own shadow, so it gets the colour in addition to this renderer.
    if (const auto flow = GetComponentInParent<Drennick::Pipes::PipeFlowViewHandler>()) {
        flow->SetShadowColor(info->pipeShadowColor);
    }
    StyleShadow();
}

void ThemeInfluencedObject::StyleValve() {
    if (const auto blink = GetComponentInParent<Drennick::Pipes::BlinkTweener>()) {
        // Unlike a pipe, a valve with a blink tweener leaves the colour to it, and the renderer's
        // own property isn't set here.
        return blink->SetPropertyColor(info->pipeShadowColor, PipeShadowColorId);
    }
    StyleShadow();
}

void ThemeInfluencedObject::StyleSpecialPipeShadow() {
    // Both shadow properties get the pipe's shadow colour; the theme's `hoseShadowColor` isn't
    // used, despite the name of the id.
    meshRenderer->Properties().SetColor(HoseShadowColorId, info->pipeShadowColor);
    StyleShadow();
}

void ThemeInfluencedObject::StyleShadow() {
    meshRenderer->Properties().SetColor(PipeShadowColorId, info->pipeShadowColor);
}

void ThemeInfluencedObject::SwapChangeableItem(ThemeType theme) {
    // The old children go before the search, so a theme with neither an entry nor a default leaves
    // the object empty.
    EngineExtensions::DestroyAllChildren(this);
    const Ref<SceneObject>* item = FindChangeableItem(theme);
    if (!item) item = FindChangeableItem(ThemeType::None);
    // Covers both a missing entry and an entry whose template was left empty.
    if (!item || !*item) return;

    const Ref<SceneObject> copy = Instantiate(*item, GetTransform());
    copy->GetTransform()->SetLocalPosition(Vector3(0));
    // Themes the copy at once instead of waiting for its own start. A changeable item inside the
    // copy swaps its own children in turn. The theme asked for is passed on even when the template
    // came from the `None` entry.
    for (const auto& themed : copy->GetComponentsInChildren<ThemeInfluencedObject>()) {
        if (themed) themed->SetThemeValues(theme);
    }
}

const Ref<SceneObject>* ThemeInfluencedObject::FindChangeableItem(ThemeType theme) const {
    for (const auto& [list, item] : changeableItemsByThemes) {
        // The first entry that lists the theme wins if several do. The result points into the map,
        // so it holds only while the map is unchanged.
        if (std::ranges::count(list.themes, theme) > 0) return &item;
    }
    return nullptr;
}

void ThemeInfluencedObject::OnShadowClick(bool isShadowOff) {
    // Turning off saves the present value and gives 0; turning on gives the saved value back. With
    // a range of 0.3, off stores 0.3 and writes 0, and on writes 0.3 again. The off call has to
    // come first.
    const auto switchRange = [&](const PropertyBlock& from, PropertyId id) {
        if (isShadowOff) baseShadowYPos = from.GetFloat(id);
        return isShadowOff ? 0 : baseShadowYPos;
    };
    if (!meshRenderer) return;
    Material& shared = *meshRenderer->SharedMaterial();
    PropertyBlock& block = meshRenderer->Properties();

    // `type` has one value, so at most one of these branches runs, and a single saved number is
    // enough.
    if (type == Kind::Hose) shared.SetFloat(ShadowRangeId, switchRange(shared, ShadowRangeId));
    if (type == Kind::Connector) {
        if (const auto tweener = GetComponent<Drennick::Pipes::HoseConnectorTweener>()) {
            tweener->SetShadowYPos(switchRange(shared, PipeShadowOffsetId));
        }
    }
    // A pipe's range is read from the property block that is also written. The pipe connector
    // below reads the shared material instead, which its write to the block leaves unchanged.
    if (type == Kind::Pipe) block.SetFloat(PipeShadowOffsetId, switchRange(block, PipeShadowOffsetId));
    if (type == Kind::PipeConnector) block.SetFloat(PipeShadowOffsetId, switchRange(shared, PipeShadowOffsetId));
    if (type == Kind::SpecialPipeShadow) block.SetFloat(ShadowRangeId, switchRange(shared, ShadowRangeId));
}

}  // namespace Kestro::Services
