/*
 * Maintains the registry and ties each member's life to its entry. Changes to the table are
 * announced to the container's subscribers, while a member's retirement is announced to its own.
 * Typed look-ups are counted to expose callers that don't keep the result.
 */
#include "analytics/registry/static_container.h"

namespace Ombrik {

void StaticContainer::Set(StaticType staticType, const Ref<IStatic>& object) {
    StaticContainer& container = Instance();
    if (object) {
        container.staticContainer.Set(staticType, object);
    } else {
        container.staticContainer.Remove(staticType);
    }
    // Sent after the table has changed, so a subscriber that looks the id up sees the new state.
    // Removal sends it too.
    container.Event(Message::StaticInicialized, {staticType});
}

void StaticContainer::NoteLookUp(StaticType staticType, bool isOfWrongType) {
    // Returns before the count, so look-ups with the wrong type don't add to it.
    if (isOfWrongType) return Log::Info("Static with type " + EnumName(staticType) + " not initialized! Fix IT!");
    // Misses count as well. The first look-up gives 1 and is silent; the second gives 2 and warns.
    const int count = ++counts[staticType];
    if (count > 1) Log::Warning(fmt::format("Too more calls: {}=>{}", EnumName(staticType), count));
}

void RegistryMember::DeleteInstance() {
    // Uses the untyped Get, which is not counted.
    if (StaticContainer::Get(GetStaticType()).Get() == this) StaticContainer::Set(GetStaticType(), nullptr);
}

std::string RegistryMember::Description() const {
    // The reference cast throws std::bad_cast if the member is not a component.
    return fmt::format("[{}] {}", EnumName(GetStaticType()), dynamic_cast<const Component&>(*this).Name());
}

void RegistryMember::SetDescription(const std::string& value) {
    dynamic_cast<Component&>(*this).GetObject()->SetName(value);
}

void RegistryMember::Retire() {
    // Sent while the entry still stands, so subscribers can still find the object.
    Event(Message::DestroyStatic, {GetStaticType()});
    DeleteInstance();
}

}  // namespace Ombrik
