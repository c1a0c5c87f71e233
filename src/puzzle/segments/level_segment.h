#pragma once

#include "puzzle/segments/level_segment_base.h"

class PetController;
namespace Drennick {
class LevelMudHandler;
class LevelSandHandler;
class SandTutorial;
}  // namespace Drennick

namespace Drennick::Pipes {

enum class LevelContentType;
class PipesController;
class TutorialController;
class WaterEffectController;

/// A segment that is won or lost by the liquid that reaches its targets: every kind but the dungeon.
class LevelSegment : public LevelSegmentBase {
public:
    bool CanApplyPlumberZoom() const override { return isPlumberFail || isRoomless; }
    void Initialize(const Ref<Kestro::Services::Level>& owner, std::string segmentId) override;
    void Activate() override;
    void Complete(bool isSuccessfullyCompleted, LiquidType liquidType) override;
    void UpdateTutorials() override;
    void ResetSegment() override;
    void DisposeSegment() override;

    const Ref<BaseConnector>& InitConnector() const { return firstConnector; }
    /// Moves the flow search's source too.
    void SetInitConnector(const Ref<BaseConnector>& connector);
    const FinalConnectors& FinalConnectorsList() const { return finalConnectorsList; }
    bool ShouldPreZoomFinalObject() const { return shouldPreZoomFinalObject; }
    LiquidType FinalLiquid() const { return finalLiquidType; }
    /// The parent of free liquid, made on first use.
    Ref<Transform> LiquidContainer();
    /// The pump or the room that the camera shows first, once for each across all plays.
    std::optional<Vector3> ZoomTargetPosition(std::optional<float>& orthoSize);

private:
    /// Chosen by the level's kind; it spawns the characters and starts the segment.
    void CreateResultsController();
    /// None for a kind whose rooms nothing stages.
    std::shared_ptr<BaseLevelController> ControllerOfKind(LevelContentType kind);
    template <class Controller>
    std::shared_ptr<BaseLevelController> MakeController();
    void OnFinalPipeConnected(Ref<BaseConnector> connector);
    void BreakPumpsAt(const Ref<BaseConnector>& connector);
    std::optional<Vector3> PumpZoomTarget(std::optional<float>& orthoSize);
    std::optional<Vector3> RoomZoomTarget(std::optional<float>& orthoSize);

    // See level_segment_pet.cpp.
    bool ShouldShowPet() const;
    const CharacterPlace& PetOwnerPlace() const;
    void CreatePet();
    void ActivatePet();
    void IntroducePet();

    // See level_segment_tutorials.cpp.
    void HideTutorials() override;
    Task RunTutorials();
    void StartDragTutorial();
    void StopDragTutorial();
    void WatchSand();
    void OnSandCut();

    bool isAllConnectorsRequire = false;
    Ref<Transform> tutorialStartPoint;  ///< Of the sand tutorial's finger.
    FinalConnectors finalConnectorsList;
    bool shouldPreZoomFinalObject = false;
    Ref<PipesController> pipesController;
    Ref<WaterEffectController> waterEffectController;
    LiquidType finalLiquidType = LiquidType::None;
    bool hasCompleted = false;
    Ref<TutorialController> generalTutorialController;
    Ref<SandTutorial> sandTutorial;
    std::shared_ptr<LevelMudHandler> mudHandler;
    std::shared_ptr<PetController> petController;
    Ref<Transform> liquidContainer;
    std::vector<Ref<LevelSandHandler>> _sandHandlers;  ///< While the sand tutorial is still to be done.

    AUTHORED_FIELDS(LevelSegment, LevelSegmentBase, isAllConnectorsRequire, tutorialStartPoint, finalConnectorsList,
                    shouldPreZoomFinalObject);
};

}  // namespace Drennick::Pipes
