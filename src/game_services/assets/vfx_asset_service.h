/*
 * Maps effect kinds and liquids to template paths below one VFX folder, all of them loaded through
 * the private Load. The two enumerations supply parts of those paths through EnumName, so their
 * spelling is tied to the assets. Effects of the level and of the interface lie in separate
 * folders, and the method called decides which is used.
 */
#pragma once

#include "game_services/assets/asset_service_base.h"

namespace Kestro::Services {

// The middle part of a pouring effect's path. LoadWaterEffect throws for None when there is a
// liquid.
enum class ConnectorEffectType { None, Pipe, Hose, Shower };
ENUM_NAMES(ConnectorEffectType, None, Pipe, Hose, Shower);

// clang-format off
/// Each name ends the path of an effect's template.
enum class VFXEffectType {
    // Renaming a value changes the path that is asked for, so the template has to be renamed with
    // it.
    None, ConnectorStar, Emotion_Acid, Emotion_Fire, Emotion_Smile, Emotion_Heart, Finish_Flame_Car, Finish_Flame_BBQ,
    Finish_Acid_BBQ, Finish_Foam_BBQ, Finish_Water_BBQ, Finish_Waste_BBQ, Finish_Smoke_Kitchen, Finish_Flame_Kitchen,
    Finish_Gasoline_Car, Finish_Gasoline_Car_Flipped, Finish_Lightning_Car, Finish_Flame_Converter, SkinChange_00,
    Pin_Release, Pin_Stack, Valve_Connection, Connector_Preview_Connection, Ui_Hammers, Finish_Gasoline_LuxuryCar,
    Finish_Gasoline_LuxuryCar_Flipped, Finish_Flame_LuxuryCar
};
// clang-format on
ENUM_NAMES(VFXEffectType, None, ConnectorStar, Emotion_Acid, Emotion_Fire, Emotion_Smile, Emotion_Heart,
           Finish_Flame_Car, Finish_Flame_BBQ, Finish_Acid_BBQ, Finish_Foam_BBQ, Finish_Water_BBQ, Finish_Waste_BBQ,
           Finish_Smoke_Kitchen, Finish_Flame_Kitchen, Finish_Gasoline_Car, Finish_Gasoline_Car_Flipped,
           Finish_Lightning_Car, Finish_Flame_Converter, SkinChange_00, Pin_Release, Pin_Stack, Valve_Connection,
           Connector_Preview_Connection, Ui_Hammers, Finish_Gasoline_LuxuryCar, Finish_Gasoline_LuxuryCar_Flipped,
           Finish_Flame_LuxuryCar);

/// The templates of effects; the caller instantiates them.
class VFXAssetService : public AssetServiceBase {
public:
    using LiquidType = Drennick::Pipes::LiquidType;
    using AssetServiceBase::AssetServiceBase;

    /// What pours out of an open end; nothing for no liquid.
    Ref<SceneObject> LoadWaterEffect(LiquidType liquidType, ConnectorEffectType connectorType);
    // No liquid selects the Bubbles template rather than nothing.
    Ref<SceneObject> LoadFinalCharacterEffect(LiquidType finalLiquid);
    // No liquid selects the Empty template.
    Ref<SceneObject> LoadConnectEffect(LiquidType finalLiquid);
    /// The emotion over the segment's result.
    Ref<SceneObject> LoadSegemntScreenEffect(LiquidType finalLiquid);
    Ref<SceneObject> LoadVFXEffect(VFXEffectType effectType) {
        return Load("InGame/Other/VFX_" + EnumName(effectType));
    }
    // The same value leads to another template here than in LoadVFXEffect: Ui_Hammers gives
    // Ui/VFX_Ui_Hammers, and there InGame/Other/VFX_Ui_Hammers.
    Ref<SceneObject> LoadUiVFXEffect(VFXEffectType effectType) { return Load("Ui/VFX_" + EnumName(effectType)); }
    /// Nothing for no liquid.
    Ref<SceneObject> LoadLiquidIcon(LiquidType liquidType);
    Ref<SceneObject> LoadVFXLiquidContainer() { return Load("InGame/VFX_Liquid_Container"); }

private:
    // Adds the root and the VFX folder, so callers pass a path relative to that folder.
    Ref<SceneObject> Load(const std::string& path) { return LoadTemplate(TemplatesRoot + ("VFX/" + path)); }
};

}  // namespace Kestro::Services
