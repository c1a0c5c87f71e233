/*
 * Stages the two cooking levels, where the liquid that arrives selects the effect. Both finishes
 * of each controller go through ShowerResultAfterComplete, which stops the previous effect and
 * schedules the sound and the new effect. In the kitchen the liquid also selects the characters'
 * state, whereas at the barbecue the finish method does. The markers found in CreateCharacters
 * decide where the effects appear, so it has to run first.
 */
#include "puzzle/segments/controllers/kitchen_level_controllers.h"

#include "engine/particles/particle_system.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"

namespace Drennick::Pipes {

namespace {

/// How the kitchen takes each liquid.
struct KitchenFinish {
    VFXEffectType effect = VFXEffectType::None;
    bool burnsOldWoman = false;
    // Left empty, the characters stay in the state they are in.
    std::optional<CharactersState> state;
};

// Turns the liquid into effect, burning and state in one place. Petrol counts as fire: it gives
// the kitchen flame, burns the old woman and sets FireOnFinish. Liquids not listed give no effect,
// no burning and no state.
KitchenFinish KitchenFinishOf(LiquidType liquid) {
    switch (liquid) {
        case LiquidType::Water:
        case LiquidType::Foam:
            return {VFXEffectType::Finish_Smoke_Kitchen, false, CharactersState::SuccessfulFinish};
        case LiquidType::Acid:
            return {VFXEffectType::Finish_Flame_Kitchen, true, CharactersState::AcidOnFinish};
        case LiquidType::Fire:
        case LiquidType::Petrol:
            return {VFXEffectType::Finish_Flame_Kitchen, true, CharactersState::FireOnFinish};
        case LiquidType::Waste:
            return {VFXEffectType::Finish_Flame_Kitchen, true, CharactersState::UnsuccessfullFinish};
        default:
            return {};
    }
}

VFXEffectType GrillEffectOf(LiquidType liquid) {
    switch (liquid) {
        case LiquidType::Water:
            return VFXEffectType::Finish_Water_BBQ;
        case LiquidType::Acid:
            return VFXEffectType::Finish_Acid_BBQ;
        case LiquidType::Fire:
        case LiquidType::Petrol:
            return VFXEffectType::Finish_Flame_BBQ;
        case LiquidType::Foam:
            return VFXEffectType::Finish_Foam_BBQ;
        case LiquidType::Waste:
            return VFXEffectType::Finish_Waste_BBQ;
        default:
            return VFXEffectType::None;
    }
}

Ref<SceneObject> LoadEffect(VFXEffectType type) {
    // None stops here and is not asked of the service; SpawnEffect then takes the null and spawns
    // nothing.
    return type == VFXEffectType::None ? nullptr : Effects()->LoadVFXEffect(type);
}

}  // namespace

void FireLevelController::CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) {
    SpawnPlumber(plumber);
    oldWoman = SpawnClient(RoleInLevel::OldWoman, girl, SpeciallRoomSkinType::OldWoman);
    vfxMarker = FindMarker(MeshMarker::MeshPart::Kitchen_Stove);
    if (const auto pan = levelSegment->GetComponentInChildren<FinalVfxMarker>(true)) {
        // The first particle system below the pan's marker. It stays null when there is no marker
        // or no particles, hence the check before Stop.
        panFlame = pan->GetComponentInChildren<ParticleSystem>(true);
    }
    PlayStartStates();
}

void FireLevelController::SuccessfulFinish(LiquidType liquidType, const CharacterPlace&) {
    // The one difference between the two finishes; the rest depends on the liquid alone.
    if (panFlame) panFlame->Stop();
    ShowerResultAfterComplete(liquidType);
}

void FireLevelController::UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace&) {
    ShowerResultAfterComplete(liquidType);
}

// For Water the state changes at once, the smoke appears after 0.1 s and the shower sound follows
// at 0.5 s.
void FireLevelController::ShowerResultAfterComplete(LiquidType liquidType) {
    StopEffects(0);
    DoDelay(0.5f, [] { PlaySound("shower"); });
    const KitchenFinish finish = KitchenFinishOf(liquidType);
    if (finish.state) SetState(*finish.state);
    // `finish` is a local, so it is copied into the call that runs later.
    DoDelay(0.1f, [this, finish] {
        activeEffect = SpawnEffect(LoadEffect(finish.effect), vfxMarker);
        if (!finish.burnsOldWoman || !oldWoman) return;
        // The flames on her are the Fire ones whichever liquid burns her, so Acid and Waste show
        // them as well.
        const auto flames = Effects()->LoadFinalCharacterEffect(LiquidType::Fire);
        // Parented to her transform, so the flames move with her, and kept apart from activeEffect
        // so that Dispose can remove them.
        burningGrandmaEffet = SpawnEffect(flames, oldWoman->GetTransform());
    });
}

void FireLevelController::Dispose() {
    if (burningGrandmaEffet) Destroy(burningGrandmaEffet);
    burningGrandmaEffet = nullptr;
}

void BbqLevelController::CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) {
    SpawnPlumber(plumber);
    SpawnClient(RoleInLevel::Chef, girl, SpeciallRoomSkinType::Cheff);
    bbqMarker = FindMarker(MeshMarker::MeshPart::BBQ);
    chickenMarker = FindMarker(MeshMarker::MeshPart::BBQ_Chicken);
    PlayStartStates();
}

void BbqLevelController::SuccessfulFinish(LiquidType liquidType, const CharacterPlace&) {
    ShowerResultAfterComplete(liquidType);
    SetState(CharactersState::SuccessfulFinish);
}

void BbqLevelController::UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace&) {
    ShowerResultAfterComplete(liquidType);
    SetState(CharactersState::UnsuccessfullFinish);
}

// The sound comes at 0.3 s, after the effect at 0.2 s, though it is scheduled first. StopEffects
// runs before both and so acts on the effect of an earlier finish, if there is one.
void BbqLevelController::ShowerResultAfterComplete(LiquidType liquidType) {
    StopEffects(0);
    DoDelay(0.3f, [] { PlaySound("shower"); });
    DoDelay(0.2f, [this, liquidType] {
        activeEffect = SpawnEffect(LoadEffect(GrillEffectOf(liquidType)), bbqMarker);
        // Only Fire itself keeps the chicken down. Petrol shares the flame effect with it, but the
        // chicken still jumps.
        if (liquidType == LiquidType::Fire || !chickenMarker) return;
        // Depends on the segment, like the delays, because the chicken's marker belongs to it.
        Tween::Jump(this, chickenMarker, {0, 1, 0}, 30, 1, 0.3f).DependOn(levelSegment);
    });
}

void BbqLevelController::Dispose() {
    DestroyActiveEffect();
}

}  // namespace Drennick::Pipes
