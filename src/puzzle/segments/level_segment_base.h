#pragma once

#include "puzzle/pipes/base_connector.h"
#include "puzzle/segments/character_place.h"

class SegmentCharactersState;
namespace Drennick::Characters {
class CharacterSpawner;
}
namespace Kestro::Services {
class Level;
enum class ThemeType;
}  // namespace Kestro::Services

namespace Drennick::Pipes {

class BaseLevelController;

/// One playable screen of a level, which lives for one attempt. It owns its characters and its result controller.
class LevelSegmentBase : public Behaviour {
public:
    Event<> Activated;
    Event<> OnComplete;

    /// Whether the result screen zooms on the plumber instead of the room.
    virtual bool CanApplyPlumberZoom() const { return canApplyPlumberZoom; }
    virtual void SetCanApplyPlumberZoom(bool value) { canApplyPlumberZoom = value; }
    /// Whether the target that was reached had to stay dry.
    virtual bool IsPlumberFail() const { return isPlumberFail; }
    virtual void SetIsPlumberFail(bool value) { isPlumberFail = value; }
    virtual void Initialize(const Ref<Kestro::Services::Level>& owner, std::string segmentId);
    /// Only the first call counts.
    virtual void Activate();
    virtual void Complete(bool isSuccessfullyCompleted, LiquidType liquidType);
    virtual void UpdateTutorials();
    virtual void ResetSegment();
    virtual void DisposeSegment();

    void InitCharacters();
    void DisposeCharacters();
    void UaSetTheme(Kestro::Services::ThemeType theme);

    const std::string& Id() const { return id; }
    const Ref<Kestro::Services::Level>& GetLevel() const { return level; }
    bool WasSegmentCompletedSuccessfully() const { return wasSegmentCompletedSuccessfully; }
    bool IsSegmentActive() const { return isSegmentActive; }
    bool IsRoomless() const { return isRoomless; }
    float CameraOrthosize() const { return cameraOrthosize; }
    float MenuCameraOrthosizeOffset() const { return menuCameraOrthosizeOffset; }
    /// The game camera's size in play and behind the menu. The authored sizes frame a screen of the interface's
    /// shape; a narrower screen sees more height instead of losing the sides.
    float PlayOrthoSize() const;
    float PreviewOrthoSize() const;
    const Ref<Transform>& TutorialTextRoot() const { return tutorialTextRoot; }
    const CharacterPlace& PlumberCharacterPlace() const { return plumberSpawnPoint; }
    const CharacterPlace& GirlCharacterPlace() const { return girlSpawnPoint; }
    const Ref<Transform>& PlumberTransform() const { return plumberSpawnPoint.spawnPoint; }
    const Ref<Transform>& GirlTransform() const { return girlSpawnPoint.spawnPoint; }
    /// Unset before `Initialize` and after `DisposeSegment`.
    Ref<::SegmentCharactersState> SegmentCharactersState() const;
    Ref<BaseLevelController> LevelResultsController() const;

protected:
    /// Takes every running tutorial away, learnt or not.
    virtual void HideTutorials();

    Ref<BaseConnector> firstConnector;  ///< Where the liquid enters the network.
    bool isThreeCharactersSegment = false;
    bool isRoomless = false;
    float cameraOrthosize = 20;
    float menuCameraOrthosizeOffset = 5;
    Ref<Transform> tutorialTextRoot;
    CharacterPlace plumberSpawnPoint;  ///< The guard's in a thief level, the robber's in a dungeon.
    CharacterPlace girlSpawnPoint;     ///< The client's.
    CharacterPlace thirdSpawnPoint;    ///< The pig's.
    bool isPlumberFail = false;
    std::shared_ptr<Characters::CharacterSpawner> characterSpawner;
    std::shared_ptr<::SegmentCharactersState> segmentCharactersState;
    std::shared_ptr<BaseLevelController> levelResultsController;

private:
    std::string id;
    bool wasSegmentCompletedSuccessfully = false;
    bool canApplyPlumberZoom = false;
    Ref<Kestro::Services::Level> level;
    bool isSegmentActive = false;

    AUTHORED_FIELDS(LevelSegmentBase, Behaviour, firstConnector, isThreeCharactersSegment, isRoomless, cameraOrthosize,
                    menuCameraOrthosizeOffset, tutorialTextRoot, plumberSpawnPoint, girlSpawnPoint, thirdSpawnPoint);
};

}  // namespace Drennick::Pipes
