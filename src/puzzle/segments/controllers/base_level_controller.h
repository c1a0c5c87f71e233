#pragma once

#include "engine/tween/tween.h"
#include "puzzle/pipes/liquid_type.h"
#include "puzzle/segments/character_place.h"
#include "puzzle/segments/markers.h"

class Character;
class SegmentCharactersState;
enum class CharactersState;
enum class RoleInLevel;
namespace Drennick::Characters {
class CharacterSpawner;
}

namespace Drennick::Pipes {

class LevelSegmentBase;

/// Stages a segment for its level's kind: who stands in it, and how its end looks and sounds.
class BaseLevelController : public Object {
public:
    BaseLevelController(Ref<LevelSegmentBase> levelSegment, Ref<::SegmentCharactersState> segmentCharactersState,
                        Ref<Characters::CharacterSpawner> characterSpawner);

    virtual void StartLevel();
    virtual void UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace);
    virtual void SuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace);
    virtual void Dispose();
    virtual void CreateCharacters(const CharacterPlace& plumberSpawnPoint, const CharacterPlace& girlSpawnPoint);

    /// Stops the first particle system of the finish effect after `delay` seconds of real time.
    void StopEffects(float delay);
    /// After `delayTime` seconds of real time, unless the segment has gone.
    void DoDelay(float delayTime, std::function<void()> onComplete);
    void ReloadPlumberSkin();
    static std::string GetRandomSound(const std::vector<std::string>& list);

protected:
    /// LevelStart for 3 s, then Idle: how every kind opens.
    void PlayStartStates();
    void SetState(CharactersState state);
    /// Spawns an effect's template under `parent`; nothing when there is no template.
    static Ref<SceneObject> SpawnEffect(const Ref<SceneObject>& effect, const Ref<Transform>& parent);
    void DestroyActiveEffect();
    void SpawnPlumber(const CharacterPlace& place);
    /// The place's own room character when it has one, else `usual`.
    Ref<Character> SpawnClient(::RoleInLevel role, const CharacterPlace& place, SpeciallRoomSkinType usual);
    /// The last marker of that part below the segment wins.
    Ref<Transform> FindMarker(MeshMarker::MeshPart part) const;
    /// Plays `key`, and `then` when it has ended.
    void PlaySoundThen(const std::string& key, const std::string& then);

    Ref<LevelSegmentBase> levelSegment;
    Ref<Characters::CharacterSpawner> characterSpawner;
    Ref<::SegmentCharactersState> segmentCharactersState;
    Ref<SceneObject> activeEffect;
    Tween delayedCall;
};

}  // namespace Drennick::Pipes
