#pragma once

#include "engine/animation/animator.h"
#include "game_services/skins/skin_types.h"

/// Keeps one plumber in the equipped skin under itself, for a screen outside the levels.
class MetaCharactersController : public Behaviour {
public:
    enum class MetaType { None, ThreeItemsShop };

    /// Whether the character had to be made or replaced.
    bool SpawnCharacter();
    Ref<Animator> CurrentAnimator();

private:
    void OnActivated() override { SpawnCharacter(); }

    MetaType currentMetaType = MetaType::None;
    OrderedMap<MetaType, std::shared_ptr<AnimatorController>> controllers;
    OrderedMap<MetaType, Vector3> sizes{{MetaType::ThreeItemsShop, Vector3(0.13f)}};
    Ref<SceneObject> currentPlayerTemplate;
    Kestro::Services::PlumberSkinType currentSkinType = Kestro::Services::PlumberSkinType::None;
    Ref<Animator> animator;

    AUTHORED_FIELDS(MetaCharactersController, Behaviour, currentMetaType, controllers, sizes);
};
ENUM_NAMES(MetaCharactersController::MetaType, None, ThreeItemsShop);
