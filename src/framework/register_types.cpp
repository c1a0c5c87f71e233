/*
 * Makes the framework's types known and runs its launch steps. `RegisterFrameworkTypes` adds one
 * set of types to the registry it is given and registers another with `QueuedType`, which is not
 * handed that registry; `Scheduler` is in both. `RuntimeInitialize` starts the thread dispatcher
 * first, then the GUID mapper and the texture manager.
 */
#include "framework/register_types.h"

#include "engine/physics/2d/physics_2d.h"
#include "framework/assets/guid_mapper.h"
#include "framework/contracts/ab_test_data.h"
#include "framework/debug/box2d_collider_scaler.h"
#include "framework/debug/custom_gui.h"
#include "framework/native/target_settings.h"
#include "framework/native/thread_dispatcher.h"
#include "framework/native/zo_texture_manager.h"
#include "framework/persistence/data_state_service.h"
#include "framework/scheduler/scheduler.h"
#include "framework/services/advertising_identifier_service.h"
#include "framework/services/statistics_manager.h"
#include "framework/services/system_popup_service.h"
#include "framework/startup/initialization_queue.h"

namespace Modules::General {

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.Add<Scheduler, ThreadDispatcher, CustomGUI, Box2dColliderScaler>();
    types.Add<InitializationQueueConfiguration, RequiredAbDataStorage, TargetSettings>();
    // `Scheduler` declares its `InitQueueService` attribute with -250 and the service type
    // `IScheduler`.
    QueuedType::Register<Scheduler, DataStateService, StatisticsManager, AdvertisingIdentifierService,
                         SystemPopupService, RemoteAvailabilityService>();
}

void RuntimeInitialize() {
    ThreadDispatcher::Initialize();
    GUIDMapper::RuntimeInitialize();
    ZoTextureManager::RuntimeInitialize();
}

}  // namespace Modules::General
