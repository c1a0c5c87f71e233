/*
 * Sends random touches, background trips and network changes through a Player until the time is
 * up. Every choice draws from the caller's random source, so the order of the draws is part of
 * what a seed reproduces.
 */
#include "playtest/monkey.h"

#include "platform/phone.h"
#include "playtest/targets.h"

namespace Playtest {

namespace {

Vector2 PickPlace(RandomSource& chance) {
    const std::vector<Target> targets = Targets();
    if (!targets.empty() && chance.Value() < 0.8f)
        return targets[chance.Range(0, static_cast<int>(targets.size()))].position;
    // Drawn in a statement of its own, because the order in which two arguments are evaluated is
    // not fixed and could swap x and y.
    const float x = chance.Value();
    return Screen::Size() * Vector2(x, chance.Value());
}

void ActOnce(Player& player, RandomSource& chance) {
    using Platform::NetworkReachability;
    Platform::Phone& phone = Platform::Phone::Get();
    const Vector2 place = PickPlace(chance);
    // Out of 100 rolls, 2 go to the background, 2 switch the network, 31 drag, 15 tap twice and 50
    // tap once.
    const int roll = chance.Range(0, 100);
    if (roll < 2) {
        player.SetInBackground(true);
        player.Wait(chance.Range(0.0f, 90.0f));
        player.SetInBackground(false);
    } else if (roll < 4) {
        phone.SetReachability(phone.IsOnline() ? NetworkReachability::NotReachable
                                               : NetworkReachability::ViaLocalAreaNetwork);
    } else if (roll < 35) {
        const Vector2 end = PickPlace(chance);
        player.Drag(place, end, chance.Range(0.05f, 0.8f));
    } else {
        player.Tap(place);
        if (roll < 50) player.Tap(place);
    }
}

}  // namespace

void PlayLikeAMonkey(Player& player, RandomSource& chance, double seconds) {
    // Remembered because the rolls may leave the phone offline; it is put back at the end.
    const Platform::NetworkReachability network = Platform::Phone::Get().Reachability();
    player.SetInBackground(false);
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        ActOnce(player, chance);
        player.Step();
        player.Wait(chance.Range(0.0f, 0.6f));
    }
    Platform::Phone::Get().SetReachability(network);
}

}  // namespace Playtest
