/*
 * Hands out one lasting id, taken from memory, else from storage, else made by hashing the
 * platform's identifier and saved. Both request forms go through DeviceId, whose lock spans the
 * whole lookup, so two threads cannot each create an id.
 */
#include "framework/device/device_info.h"

#include "framework/device/hash_utilities.h"
#include "framework/extensions/string_extension.h"
#include "framework/persistence/storage_utility.h"
#include "platform/native/plugins.h"
#include "platform/phone.h"

namespace Modules::General::DeviceInfo {
namespace {

constexpr std::string_view DeviceIdHashSalt = HOSEWORK_DEVICE_ID_SALT;

struct State {
    std::mutex mutex;  // Analytics starts on a worker thread.
    std::string deviceId;
};

std::string CreateDeviceId() {
    // Lower-casing first makes the hash independent of the letter case in which the platform
    // spells its identifier.
    const std::string id = HashUtilities::Sha1Hash(StringExtension::LowerCase(UUID()), DeviceIdHashSalt);
    StorageUtility::Instance().Save(DeviceIdKey, id);
    return id;
}

std::string DeviceId() {
    auto& [mutex, deviceId] = Slot<State>();
    const std::lock_guard lock(mutex);
    // Empty means not known yet; once the cache is filled, storage is not read again.
    if (deviceId.empty()) deviceId = StorageUtility::Instance().Load(DeviceIdKey);
    if (deviceId.empty()) deviceId = CreateDeviceId();
    return deviceId;
}

}  // namespace

std::string UUID() {
    return Platform::Phone::Get().DeviceId();
}

std::string OperationSystemVersion() {
    return Platform::NativeClass(Platform::buildVersionClass).GetStatic<std::string>("RELEASE");
}

void RequestDeviceId(const Callback<const std::string&>& callback) {
    callback(DeviceId());
}

TaskOf<std::string> RequestDeviceIdAsync(int) {
    co_return DeviceId();
}

}  // namespace Modules::General::DeviceInfo
