#include "framework/register_types.h"

#include "framework/contracts/ab_test_data.h"
#include "framework/scheduler/scheduler.h"
#include "framework/startup/initialization_queue.h"

namespace Modules::General {

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.Add<Scheduler, InitializationQueueConfiguration, RequiredAbDataStorage>();
    QueuedType::Register<Scheduler>();
}

}  // namespace Modules::General
