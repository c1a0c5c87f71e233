/*
 * Brings the provider up in two asynchronous steps: the manager starts its modules, then a device
 * id is found and set as the user id. Only after both does the provider report success. Events
 * take another path, from a copy of their parameters to a worker thread.
 */
#include "analytics/providers/firebase_analytics_service_implementor.h"

#include "framework/device/device_info.h"

namespace Modules::Analytics {

using Implementor = FirebaseAnalyticsServiceImplementor;

void Implementor::Initialize() {
    // Subscribed before the start, so the event is not missed if the modules finish during the
    // call.
    FirebaseManager::OnInitialize().Add(this, &Implementor::OnModulesStarted);
    FirebaseManager::Initialize(settings);
}

void Implementor::OnModulesStarted() {
    FirebaseManager::OnInitialize().Remove(this, &Implementor::OnModulesStarted);
    // Must precede FinishStart, because SetDeviceId forwards the id only when this flag is set.
    isInitialized = true;
    // An id set before the start wins, and the device is then not asked for one.
    if (!savedDeviceId.empty()) return FinishStart(savedDeviceId);
    General::DeviceInfo::RequestDeviceId({this, &Implementor::FinishStart});
}

void Implementor::FinishStart(Text deviceId) {
    SetDeviceId(deviceId);
    OnServiceInitialized.Raise(this, General::InitializationStatus::Success);
}

void Implementor::SetDeviceId(Text id) {
    // On the early-id path the argument is this very field; assigning a string to itself leaves it
    // unchanged.
    savedDeviceId = id;
    if (isInitialized) FirebaseManager::SetUserId(id);
}

void Implementor::SendEvent(Text name, const General::EventParameters& parameters) {
    // The worker may run after the caller's map is gone, so it gets its own copy. The module is
    // captured as a shared pointer and stays alive even if the manager replaces it meanwhile.
    BoxedMap copy;
    for (const auto& [key, value] : parameters) copy.Set(key, value);
    const auto module = FirebaseManager::GetModule<IFirebaseAnalytics>();
    RunTask(this, OnWorkerThread([module, name, copy] { module->LogEvent(name, copy); }));
}

}  // namespace Modules::Analytics
