/*
 * Collects drops that enter a trigger and pours them out again one at a time. Catch records each
 * drop, and StartTransfer marks the funnel full once enough have come or a delay has passed.
 * TransferNextParticles then keeps itself going through SchedulePour, sending one drop per tick,
 * until the store has stayed empty long enough for StopTransfer. The lists particles and caughtAs
 * run in parallel and must change together, with countsByType following each change.
 */
#include "level_world/sand_liquid/funnel_particles_handler.h"

#include "engine/physics/2d/collider_2d.h"
#include "game_services/data/data_hub.h"
#include "level_world/input_camera/layer_manager.h"
#include "level_world/sand_liquid/funnel.h"
#include "level_world/sand_liquid/liquid_particle.h"
#include "level_world/sand_liquid/liquid_source.h"
#include "level_world/sand_liquid/sand_levels_data.h"

namespace Drennick {

using Pipes::LiquidType;

void FunnelParticlesHandler::Initialization() {
    const auto data = Kestro::Services::DataHub::Instance()->SandLevelsData();
    neededParticlesCount = data->ParticlesToActiveFunnel();
    deleteParticleDelay = data->DeleteParticleDelay();
    particles.clear();
    caughtAs.clear();
    countsByType.Clear();
    for (const LiquidType liquid : EnumValues<LiquidType>()) countsByType[liquid] = 0;
}

void FunnelParticlesHandler::OnOverlapBegin(Collider2D& other) {
    if (other.Layer() != LayerManager::WaterLayer()) return;
    const Ref<LiquidParticle> particle = other.GetComponentInParent<LiquidParticle>(true);
    if (particle) Catch(particle);
}

void FunnelParticlesHandler::Catch(const Ref<LiquidParticle>& particle) {
    if (Funnel::isFinalFunnelActive()) return;
    // A drop can enter the trigger more than once, but counts once.
    if (std::ranges::find(particles, particle) != particles.end()) return;
    particles.push_back(particle);
    // Noted now, because a drop destroyed later can no longer be asked for its liquid.
    caughtAs.push_back(particle->Liquid());
    ++countsByType[particle->Liquid()];

    // A full funnel still takes drops in; they join the end of the queue that is being poured.
    if (isFull) return;
    if (int(particles.size()) >= neededParticlesCount) return StartTransfer();
    // Too few drops start the funnel as well, only later: with the default delay a single drop
    // does so after two scaled seconds. Each early drop sets such a timer, and StartTransfer
    // ignores those that fire while the funnel is full.
    Tween::DelayedCall(
        this, enableFunnelDelay, [this] { StartTransfer(); }, TimeKind::Scaled);
}

void FunnelParticlesHandler::StartTransfer() {
    if (isFull || particles.empty()) return;
    isFull = true;
    if (!liquidOutputs.empty()) TransferNextParticles();
    OnFull.Raise(GetBaseLiquidType());
}

LiquidType FunnelParticlesHandler::GetBaseLiquidType() const {
    LiquidType dominant = LiquidType::Water;
    int most = 0;
    for (const auto& [liquid, count] : countsByType) {
        // Counts of 2 and 3 give the second liquid; on a tie the one met first stays, and with no
        // counts at all the answer is Water.
        if (liquid == LiquidType::None || count <= most) continue;
        most = count;
        dominant = liquid;
    }
    return dominant;
}

void FunnelParticlesHandler::AddOutputs(const Outputs& outputs) {
    liquidOutputs.push_back(outputs);
    // A set deletionTween means that a pour is already scheduled; starting another would run two
    // chains side by side.
    if (isFull && !deletionTween) TransferNextParticles();
}

void FunnelParticlesHandler::DropDeadOutputs() {
    // The flow search destroys a pouring effect, with its sources, when the liquid stops there.
    for (Outputs& group : liquidOutputs) std::erase_if(group, [](const Ref<LiquidSource>& source) { return !source; });
    std::erase_if(liquidOutputs, [](const Outputs& group) { return group.empty(); });
    // If three groups shrink to one while the index is 2, it goes back to 0 and stays in range.
    if (currentOutput >= int(liquidOutputs.size())) currentOutput = 0;
}

void FunnelParticlesHandler::TransferNextParticles() {
    // Cleared first, so that after an early return AddOutputs can start the pour again.
    deletionTween = {};
    DropDeadOutputs();
    if (liquidOutputs.empty() || !isFull || Funnel::isFinalFunnelActive()) return;
    ForgetDeadParticles();

    if (particles.empty()) {
        // Keeps ticking through short gaps, so a drop caught meanwhile is poured on. With ticks of
        // 0.1 and a limit of 0.25 seconds, at normal time scale, the third tick after the last
        // drop stops it.
        if (Time::UnscaledNow() - emptyTime > disableFunnelDelay) return StopTransfer();
        return SchedulePour();
    }
    const Outputs& group = liquidOutputs[std::size_t(currentOutput)];
    // Groups take turns, while the source within a group is random; DropDeadOutputs has removed
    // the empty groups.
    TransferParticle(group[std::size_t(Random::Index(group.size()))]);
    currentOutput = (currentOutput + 1) % int(liquidOutputs.size());
    SchedulePour();
}

void FunnelParticlesHandler::ForgetDeadParticles() {
    // Runs backwards, so an erase does not shift the entries still to be checked.
    for (std::size_t i = particles.size(); i-- > 0;) {
        if (particles[i]) continue;
        --countsByType[caughtAs[i]];
        particles.erase(particles.begin() + std::ptrdiff_t(i));
        caughtAs.erase(caughtAs.begin() + std::ptrdiff_t(i));
    }
}

void FunnelParticlesHandler::TransferParticle(const Ref<LiquidSource>& targetSource) {
    // Needs at least one drop, which TransferNextParticles has made sure of.
    const Ref<LiquidParticle> particle = particles.front();
    targetSource->TransferParticle(particle);
    --countsByType[caughtAs.front()];
    particles.erase(particles.begin());
    caughtAs.erase(caughtAs.begin());
    if (particles.empty()) emptyTime = Time::UnscaledNow();
}

void FunnelParticlesHandler::SchedulePour() {
    deletionTween = Tween::DelayedCall(
        this, deleteParticleDelay, [this] { TransferNextParticles(); }, TimeKind::Scaled);
}

void FunnelParticlesHandler::StopTransfer() {
    if (!isFull) return;
    liquidOutputs.clear();
    std::exchange(deletionTween, {}).Kill();
    // Reset before the event, so listeners find a funnel that can fill again.
    isFull = false;
    OnEmpty.Raise();
}

}  // namespace Drennick
