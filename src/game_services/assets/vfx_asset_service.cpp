/*
 * Turns a liquid, and sometimes a connector kind, into the path of an effect or icon, and loads
 * the template through the header's private Load. Each method settles the None liquid in its own
 * way: it gives nothing, puts another word into the path, or picks a fixed emotion.
 */
#include "game_services/assets/vfx_asset_service.h"

#include "game_services/services_hub.h"
#include "puzzle/pipes/liquid_type.h"

namespace Kestro::Services {

Ref<SceneObject> VFXAssetService::LoadWaterEffect(LiquidType liquidType, ConnectorEffectType connectorType) {
    // The liquid is checked first, so None with None gives null and does not throw. Acid from a
    // Hose asks for InGame/VFX_Hose_Acid.
    if (liquidType == LiquidType::None) return nullptr;
    if (connectorType == ConnectorEffectType::None) throw KeyNotFoundError("The connector effect None has no name");
    return Load(fmt::format("InGame/VFX_{}_{}", EnumName(connectorType), EnumName(liquidType)));
}

Ref<SceneObject> VFXAssetService::LoadFinalCharacterEffect(LiquidType finalLiquid) {
    return Load("InGame/VFX_Final_" + (finalLiquid == LiquidType::None ? "Bubbles" : EnumName(finalLiquid)));
}

Ref<SceneObject> VFXAssetService::LoadConnectEffect(LiquidType finalLiquid) {
    return Load("InGame/ConnectEffects/VFX_PipeConnect_" +
                (finalLiquid == LiquidType::None ? "Empty" : EnumName(finalLiquid)));
}

Ref<SceneObject> VFXAssetService::LoadSegemntScreenEffect(LiquidType finalLiquid) {
    using enum Drennick::Pipes::LiquidType;
    if (finalLiquid == Acid || finalLiquid == Waste) return LoadVFXEffect(VFXEffectType::Emotion_Acid);
    if (finalLiquid == None || finalLiquid == Fire || finalLiquid == Petrol)
        return LoadVFXEffect(VFXEffectType::Emotion_Fire);
    // The remaining liquids earn a happy emotion that alternates by level: index 4 gives Smile,
    // index 7 gives Heart.
    const bool isEvenLevel = ServicesHub::Instance()->LevelService()->CurrentGlobalLevelIndex() % 2 == 0;
    return LoadVFXEffect(isEvenLevel ? VFXEffectType::Emotion_Smile : VFXEffectType::Emotion_Heart);
}

Ref<SceneObject> VFXAssetService::LoadLiquidIcon(LiquidType liquidType) {
    return liquidType == LiquidType::None ? nullptr : Load("InGame/LiquidIcons/Icon_" + EnumName(liquidType));
}

}  // namespace Kestro::Services
