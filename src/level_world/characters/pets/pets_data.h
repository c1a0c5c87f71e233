#pragma once

#include "game_services/skins/skin_types.h"
#include "level_world/characters/linked_templates.h"

/// The pets' templates, where they sit beside their owner, and how they fly. Lengths are in world units.
class PetsData : public Asset {
public:
    using PetType = Kestro::Services::PetType;
    enum class PetPlace { None, Lobby, Level, Shop, PowerMeter };

    // For a pet without an entry these give nothing, or false.
    Ref<SceneObject> GetPetTemplateByType(PetType type) { return Drennick::LinkedTemplates::Load(pets, type); }
    /// Calls back at once when the template is loaded already.
    bool TryGetPetTemplateByTypeAsync(PetType type, Callback<PetType, Ref<SceneObject>> callback) {
        const auto deliver = [this, type, callback] { callback(type, GetPetTemplateByType(type)); };
        return Drennick::LinkedTemplates::TryRequest(pets, type, {this, deliver});
    }
    bool TryUnloadCharacterTemplateByType(PetType type) { return Drennick::LinkedTemplates::TryUnload(pets, type); }

    Vector3 GetPetOffsetByPlace(PetPlace place) const { return offsetsFromCharacter.GetOr(place, Vector3(0)); }
    float GetScaleByPlace(PetPlace place) const { return scaleInLocations.GetOr(place); }
    float FlyAroundSpeed() const { return flyAroundSpeed; }
    float FlyAroundRadius() const { return flyAroundRadius; }
    float FlyAroundUnlockRadius() const { return flyAroundUnlockRadius; }
    float FlyAroundFlipTimeout() const { return flyAroundFlipTimeout; }
    bool LobbyPetTrail() const { return lobbyPetTrail; }
    float FlightSpeed() const { return flightSpeed; }
    float CollectStartDelay() const { return collectStartDelay; }
    float CollectZOffset() const { return collectZOffset; }
    Ref<SceneObject> ShootVfx() { return shootVfx.link.GetAsset<SceneObject>(); }
    float ShootStartOffset() const { return shootStartOffset; }
    float ShootVfxSpeed() const { return shootVfxSpeed; }
    bool FirstTimePutCoins() const { return firstTimePutCoins; }

private:
    Drennick::LinkedTemplates::Map<PetType> pets;
    OrderedMap<PetPlace, Vector3> offsetsFromCharacter;
    OrderedMap<PetPlace, float> scaleInLocations;
    float flyAroundRadius = 1.2f;
    float flyAroundUnlockRadius = 1.2f;  ///< On reward screens.
    float flyAroundSpeed = 3;
    float flyAroundFlipTimeout = 2;  ///< Seconds between back-flips.
    bool lobbyPetTrail = false;
    float flightSpeed = 0;
    float collectStartDelay = 0;
    float collectZOffset = 0;  ///< The depth at which the pet works in a level.
    Kestro::Services::AssetLinkWrapper shootVfx;
    float shootStartOffset = 3;  ///< The height above a coin from which it is shot.
    float shootVfxSpeed = 10;
    bool firstTimePutCoins = true;  ///< On its first appearance the pet flies to the coins instead of shooting.

    AUTHORED_FIELDS(PetsData, Asset, pets, offsetsFromCharacter, scaleInLocations, flyAroundRadius,
                    flyAroundUnlockRadius, flyAroundSpeed, flyAroundFlipTimeout, lobbyPetTrail, flightSpeed,
                    collectStartDelay, collectZOffset, shootVfx, shootStartOffset, shootVfxSpeed, firstTimePutCoins);
};
ENUM_NAMES(PetsData::PetPlace, None, Lobby, Level, Shop, PowerMeter);
