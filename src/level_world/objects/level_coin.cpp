#include "level_world/objects/level_coin.h"

#include "app_flow/level_screens/in_game_screen.h"
#include "engine/physics/2d/physics_2d.h"

namespace Drennick {

void LevelCoin::OnCreated() {
    const Vector3 position = GetTransform()->Position();
    GetTransform()->SetPosition({position.x, position.y, zOffset});
    SetItemType(CollectibleType::Coin);
    LevelCollectible::OnCreated();
}

void LevelCoin::Collect() {
    const auto screen = ActiveGameScreen();
    counter = screen ? screen->CoinsCounter() : nullptr;
    LevelCollectible::Collect();
}

void LevelCoin::OnParticleHit(ParticleSystem&) {
    if (!isCollected) Collect();
}

void LevelCoin::OnContactBegin(const Contact2D&) {
    if (isCollected) return;
    Collect();
}

}  // namespace Drennick
