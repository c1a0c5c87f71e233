#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
}

namespace Drennick {

/// One star of a segment's result.
class StarController : public Behaviour {
public:
    void EnableStar();
    void DisableStar() { activeState->SetActive(false); }
    /// It flashes, tumbles down and is gone after two seconds.
    void PlayFlyAwayAnimation();

private:
    void OnDeactivated() override;
    void ReturnToRest();

    Ref<SceneObject> activeState;
    Ref<Image> emission;
    Sequence sequence;

    AUTHORED_FIELDS(StarController, Behaviour, activeState, emission);
};

/// The three stars of a segment's result, of which the lost ones fall away.
class StarsHandler : public Behaviour {
public:
    /// From 1 to 3.
    void SetStars(int count);

private:
    void OnActivated() override { starsRoot->GetObject()->SetActive(false); }
    void BounceIn();

    Ref<RectTransform> starsRoot;  ///< It carries a canvas group.
    std::vector<Ref<StarController>> stars;
    int lastStarsCount = 0;
    std::optional<Vector3> restScale;  ///< Of the root, taken before its first bounce.

    AUTHORED_FIELDS(StarsHandler, Behaviour, starsRoot, stars);
};

}  // namespace Drennick
