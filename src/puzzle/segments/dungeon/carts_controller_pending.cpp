// Carts that never come, until the coin carts are written; delete this file with their arrival.
#include "puzzle/segments/dungeon/carts_controller.h"

namespace Drennick::Pipes {

void CartsController::Initialize(float, Ref<Transform>, Ref<Transform>, std::vector<Ref<Transform>>, Ref<Transform>,
                                 Callback<int>) {}
void CartsController::StartCartsSpawn() {}
void CartsController::StopCartsSpawn() {}

}  // namespace Drennick::Pipes
