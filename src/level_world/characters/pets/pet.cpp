/*
 * Flies the pet in two ways: hovering and putting coins are physics steps that pull physicPoint
 * towards flyAroundNextPoint, while shooting and leaving run on tweens. After a delay, BringCoins
 * branches into JustPutCoins, which visits the coins one by one, or FlyAwayShootingMagic, which
 * reveals them with shots in passing. Both end in FlyAway, which deactivates the object. The state
 * decides what a physics step does and where FlyToNextPoint leads, so it is set before either is
 * used.
 */
#include "level_world/characters/pets/pet.h"

#include "framework/collections/array_extension.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "level_world/characters/pets/pets_data.h"
#include "puzzle/puzzle_services.h"

using Drennick::GameCamera;

namespace {

constexpr float hoverPullPerSpeed = 0.001f;
constexpr float flightPullPerSpeed = 0.00125f;
constexpr float hoverRightEdge = 0.9f;  ///< Of the viewport.
constexpr float hoverFlipHeight = 3;
constexpr float flipSeconds = 0.9f;
constexpr float coinReach = 2;

std::shared_ptr<PetsData> Data() {
    return Kestro::Services::DataHub::Instance()->Pets();
}

float HeightOf(const Pet::Coin& coin) {
    return coin->GetTransform()->Position().y;
}

}  // namespace

// Under a steady force the distance per step settles at force / (1 - damping), so a damping of
// 0.98 gives 50 times the force and 0.95 gives 20 times.
void Pet::PetPhysicPoint::Step() {
    acceleration = force;
    position += velocity + force;
    velocity = (velocity + force) * damping;
    force = Vector3(0);
}

void Pet::OnCreated() {
    if (!trailRenderer) trailRenderer = GetComponentInChildren<TrailRenderer>();
    StopTrailVfx();
    if (!isOnUnlockScreen) return;
    FlyAround(true);
    // Must follow FlyAround, which loads the timeout from the data. The start time is then set
    // back so that the first flip is almost due: a timeout of 2 becomes 1, and the flip comes
    // after 0.01 seconds.
    flyAroundFlipTimeout /= 2;
    lastFlipTime = Time::UnscaledNow() - 0.99f * flyAroundFlipTimeout;
}

void Pet::OnActivated() {
    // On the unlock screen this would undo the head start that OnCreated gave the first flip.
    if (!isOnUnlockScreen) lastFlipTime = Time::UnscaledNow();
}

void Pet::OnPhysicsStep() {
    if (state == PetState::FlyingAround) return Hover();
    if (state != PetState::PuttingCoins) return;
    MoveTowardsTarget(flyPower);
    CheckTarget(coinReach);
}

void Pet::FlyAround(bool withTrail) {
    enableTrail = withTrail;
    state = PetState::FlyingAround;
    flyAroundRadius = isOnUnlockScreen ? Data()->FlyAroundUnlockRadius() : Data()->FlyAroundRadius();
    flyAroundPower = Data()->FlyAroundSpeed() * hoverPullPerSpeed;
    flyAroundFlipTimeout = Data()->FlyAroundFlipTimeout();
    // The hover centre has to be known before FlyToNextPoint, which picks a point on the circle
    // around it.
    flyAroundCenter = physicPoint.position = GetTransform()->Position();
    FlyToNextPoint();
}

void Pet::Hover() {
    if (flyAroundRadius > 0) {
        MoveTowardsTarget(flyAroundPower);
        CheckTarget(std::min(flyAroundRadius * 0.5f, 0.8f));
        // MoveTowardsTarget has just rewritten the position from physicPoint, so the offset is
        // added afresh each step and does not pile up.
        GetTransform()->SetPosition(GetTransform()->Position() + flipOffset);
    }
    const float now = Time::UnscaledNow();
    if (flyAroundFlipTimeout <= 0 || now <= lastFlipTime + flyAroundFlipTimeout) return;
    BackFlip(hoverFlipHeight);
    // Shifts the next flip by up to 15% either way: with a timeout of 2 and a random value from 0
    // to 1, flips come 1.7 to 2.3 seconds apart.
    lastFlipTime = now + flyAroundFlipTimeout * 0.3f * (0.5f - Random::Value());
}

void Pet::MoveTowardsTarget(float pull) {
    const Vector3 way = flyAroundNextPoint - physicPoint.position;
    const Vector3 wanted = Normalized(way) * std::min(pull, glm::length(way));
    // Step leaves the force at zero, so this amounts to 0.8 of the wanted pull. A hover speed of 3
    // gives a pull of 0.003, a force of 0.0024 and at most about 0.12 units per step.
    physicPoint.force += (wanted - physicPoint.force) * 0.8f;
    physicPoint.Step();
    GetTransform()->SetPosition(physicPoint.position);
}

void Pet::CheckTarget(float reach) {
    // Compares x and y only, so a difference in depth cannot keep the pet from arriving.
    if (glm::distance(Vector2(physicPoint.position), Vector2(flyAroundNextPoint)) < reach) FlyToNextPoint();
}

void Pet::FlyToNextPoint() {
    if (enableTrail) StartTrailVfx();
    if (state != PetState::FlyingAround) return HeadForNextCoin();
    flyAroundNextPoint = NextHoverPoint();
}

Vector3 Pet::NextHoverPoint() const {
    const float angle = glm::radians(Random::Range(0.0f, 360.0f));
    const Vector2 onCircle = Vector2(flyAroundCenter) + Vector2(std::cos(angle), std::sin(angle)) * flyAroundRadius;
    Vector3 point(onCircle, GetTransform()->Position().z);
    const Ref<Camera> camera = GameCamera();
    if (!camera) return point;
    const Vector3 inView = camera->WorldToViewportPoint(point);
    // A point too far right is brought back to 90% of the view's width, keeping its height and
    // depth.
    if (inView.x > hoverRightEdge) point.x = camera->ViewportToWorldPoint({hoverRightEdge, inView.y, inView.z}).x;
    return point;
}

void Pet::HeadForNextCoin() {
    // Being here again means the previous target was reached, so that coin is shown now; on the
    // first call there is none yet.
    if (targetCoin) targetCoin->SetHidden(false);
    DropDeadCoins();
    if (coinsToCollect.empty()) {
        // Ends the physics steps, which would otherwise overwrite the position that the tweens in
        // FlyAway set.
        state = PetState::None;
        return FlyAway(true);
    }
    targetCoin = GetNearestCoin();
    flyAroundNextPoint = {Vector2(targetCoin->GetTransform()->Position()), GetTransform()->Position().z};
    // A coin leaves the list when it is chosen, not when it is reached, so an empty list means the
    // last target is done.
    std::erase(coinsToCollect, targetCoin);
}

Pet::Coin Pet::GetNearestCoin() const {
    // The minimum of an empty range is undefined; HeadForNextCoin checks for that first.
    return std::ranges::min(coinsToCollect, {}, [this](const Coin& coin) {
        return glm::distance(GetTransform()->Position(), coin->GetTransform()->Position());
    });
}

void Pet::BackFlip(float flipHeight) {
    if (flipSequence.IsActive()) return;
    const Ref<Transform> transform = GetTransform();
    initialY = transform->Position().y;
    const Vector3 angles = transform->EulerAngles();
    const auto lift = [this](float height) { SetFlipOffset(height); };
    flipSequence = Tween::NewSequence(this);
    flipSequence.Append(Tween::Value(this, 0.0f, flipHeight, flipSeconds / 2, lift).SetEase(Ease::OutQuad));
    flipSequence.Append(Tween::Value(this, flipHeight, 0.0f, flipSeconds / 2, lift).SetEase(Ease::InOutQuad));
    Tween::Rotation(this, transform, angles - Vector3(0, 0, 360), flipSeconds, RotateMode::LocalAxisAdd)
        .OnComplete([transform, angles] { transform->SetEulerAngles(angles); });
}

void Pet::SetFlipOffset(float height) {
    // While hovering, the physics step owns the position and adds the offset itself; in other
    // states the height is written directly, relative to where the flip began.
    if (state == PetState::FlyingAround) {
        flipOffset.y = height;
        return;
    }
    const Vector3 position = GetTransform()->Position();
    GetTransform()->SetPosition({position.x, initialY + height, position.z});
}

void Pet::BringCoins(const std::vector<Coin>& coins, bool firstTime) {
    GetTransform()->SetPosition({Vector2(GetTransform()->Position()), Data()->CollectZOffset()});
    flyPower = Data()->FlightSpeed() * flightPullPerSpeed;
    physicPoint.damping = 0.95f;
    coinsToCollect = coins;
    // Works on its own copy, from which destroyed coins and those already in view are dropped.
    std::erase_if(coinsToCollect, [](const Coin& coin) { return !coin || !coin->Hidden(); });

    const bool putsCoins = firstTime && Data()->FirstTimePutCoins();
    Tween::DelayedCall(this, Data()->CollectStartDelay() * (firstTime ? 2.0f : 1.0f),
                       [this, putsCoins] { putsCoins ? JustPutCoins() : FlyAwayShootingMagic(); });
    Drennick::Pipes::PlaySound(Modules::General::ArrayExtension::RandomObject(soundsList));
}

void Pet::JustPutCoins() {
    state = PetState::PuttingCoins;
    physicPoint.position = GetTransform()->Position();
    FlyToNextPoint();
}

void Pet::FlyAwayShootingMagic() {
    state = PetState::ShootingCoins;
    shootStartOffset = Data()->ShootStartOffset();
    shootVfxSpeed = Data()->ShootVfxSpeed();
    isPetOnTop = GameCamera()->WorldToViewportPoint(GetTransform()->Position()).y > 0.5f;
    DropDeadCoins();
    // Sorts the coins in the order the pet passes them, highest first on the way down and lowest
    // first on the way up, because PetTween_OnUpdate looks only at the front one.
    std::ranges::stable_sort(coinsToCollect, {},
                             [this](const Coin& coin) { return isPetOnTop ? -HeightOf(coin) : HeightOf(coin); });
    FlyAway(!isPetOnTop);
}

void Pet::FlyAway(bool shouldGoUp) {
    const Ref<Transform> transform = GetTransform();
    const Vector3 start = transform->Position();
    const Vector3 target(Vector2(GameCamera()->ViewportToWorldPoint({0.5f, shouldGoUp ? 1.5f : -0.5f, 0})), start.z);
    Vector3 scale = transform->LocalScale();
    scale.x = start.x >= target.x ? std::abs(scale.x) : -std::abs(scale.x);
    transform->SetLocalScale(scale);
    StartTrailVfx();

    const float duration = glm::distance(start, target) / Data()->FlightSpeed();
    Tween::Position(this, transform, Coordinate::X, target.x, duration);
    Tween::Position(this, transform, Coordinate::Y, target.y, duration)
        .SetEase(Ease::InSine)
        .OnUpdate([this] { PetTween_OnUpdate(); })
        .OnComplete([this] {
            StopTrailVfx();
            GetObject()->SetActive(false);
        });
}

void Pet::PetTween_OnUpdate() {
    DropDeadCoins();
    if (coinsToCollect.empty()) return;
    const Coin coin = coinsToCollect.front();
    const float height = GetTransform()->Position().y - HeightOf(coin);
    // With an offset of 3 and a coin at height 2, the shot falls due once the pet is below 5 on
    // its way down, or above 5 on its way up. At most one coin is shot per update.
    const bool isInRange = isPetOnTop ? height < shootStartOffset : height > shootStartOffset;
    if (!isInRange) return;
    coinsToCollect.erase(coinsToCollect.begin());
    Shoot(coin);
}

void Pet::Shoot(const Coin& coin) {
    const auto level = Kestro::Services::ServicesHub::Instance()->LevelService()->ActiveLevel();
    const Vector3 from = GetTransform()->Position();
    const Vector3 to = coin->GetTransform()->Position();
    const Ref<SceneObject> shot =
        Instantiate(Data()->ShootVfx(), from, Quaternion(), level ? level->GetTransform() : nullptr);
    Tween::Position(shot, shot->GetTransform(), to, glm::distance(from, to) / shootVfxSpeed).OnComplete([shot, coin] {
        // The coin may have been destroyed while the shot was on its way.
        if (coin) coin->SetHidden(false);
        Destroy(shot);
    });
}

void Pet::DropDeadCoins() {
    std::erase_if(coinsToCollect, [](const Coin& coin) { return !coin; });
}

void Pet::PlaySpawnAnimation() {
    const Ref<SceneObject> effect =
        Drennick::Pipes::Effects()->LoadVFXEffect(Kestro::Services::VFXEffectType::SkinChange_00);
    Instantiate(effect, GetTransform())->GetComponentInChildren<ParticleSystem>()->Play();
}

void Pet::StartTrailVfx() {
    if (trailVFX) trailVFX->Play();
    if (trailRenderer && trailRenderer->Enabled()) trailRenderer->SetEmitting(true);
}

void Pet::StopTrailVfx() {
    if (trailVFX) trailVFX->Stop();
    if (trailRenderer) trailRenderer->SetEmitting(false);
}
