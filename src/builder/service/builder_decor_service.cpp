/*
 * Tracks the scene's decor objects and stores in the player prefs which pieces are unlocked and
 * how many incomplete objects the player has already seen. Builder events drive the second part:
 * showing the builder or unlocking a location recomputes the new-objects flag, and a scroll
 * request marks the present count as seen.
 */
#include "builder/service/builder_decor_service.h"

#include "builder/decor/decor_item.h"
#include "builder/decor/decor_object.h"
#include "builder/service/builder_decor_events.h"
#include "builder/service/builder_events.h"
#include "builder/service/prefs_keys.h"
#include "framework/extensions/string_extension.h"
#include "framework/logging/custom_debug.h"
#include "framework/persistence/custom_player_prefs.h"

namespace Modules::UiKit::Builder {

using General::CustomDebug;
using General::CustomPlayerPrefs;

// Merges instead of replacing: with A and B known, passing B and C leaves A, B and C, and
// listeners get the whole list.
void BuilderDecorService::SetObjects(const std::vector<Ref<DecorObject>>& objects) {
    DropMissingObjects();
    for (const Ref<DecorObject>& object : objects) {
        if (std::ranges::count(decorObjects, object) == 0) decorObjects.push_back(object);
    }
    service.As<IBuilderService>()->DecorEvents()->UpdateDecorObjects(DecorObjects());
}

void BuilderDecorService::DropMissingObjects() {
    // A reference to a destroyed object tests as null, so this clears out the objects of a closed
    // scene.
    std::erase_if(decorObjects, [](const Ref<DecorObject>& object) { return !object; });
}

std::string BuilderDecorService::GetPrefKey(const std::string& locationId, const DecorItem& decorItem) const {
    // Location "Home" and item "Lamp" give "home_lamp". Names that differ only in case share a
    // key, and renaming an item cuts it off from its saved state.
    return General::StringExtension::LowerCase(locationId + "_" + decorItem.GetName());
}

void BuilderDecorService::UnlockItem(const std::string& locationId, const DecorItem& decorItem) {
    CustomPlayerPrefs::SetBool(GetPrefKey(locationId, decorItem), true);
}

bool BuilderDecorService::IsItemCompleted(const std::string& locationId, const DecorItem& decorItem) const {
    return CustomPlayerPrefs::GetBool(GetPrefKey(locationId, decorItem));
}

int BuilderDecorService::GetQuantityUnlockedObjects() const {
    return static_cast<int>(std::ranges::count_if(decorObjects, [](const Ref<DecorObject>& object) {
        return object && object->Status() == DecorObjectStatus::Incomplete;
    }));
}

void BuilderDecorService::SetIsNewObjects() {
    const int seen = CustomPlayerPrefs::GetInt(PrefsKeys::Decor::QuantityUnlocked);
    // Seen 2 and now 3 sets the flag; seen 3 and now 2, after one was completed, does not.
    CustomPlayerPrefs::SetBool(PrefsKeys::Decor::IsNewObjects, seen < GetQuantityUnlockedObjects());
}

bool BuilderDecorService::IsNewObjects() {
    return CustomPlayerPrefs::GetBool(PrefsKeys::Decor::IsNewObjects);
}

void BuilderDecorService::StartListeningSubscriptionRequests() {
    // Stopping first keeps a repeated start from adding the handlers twice.
    StopListeningSubscriptionRequests();
    const Ref<IBuilderService> builder = service.As<IBuilderService>();
    builder->Events()->LocationVisualUnlockFinished.Add(this, &BuilderDecorService::OnLocationVisualUnlockFinished);
    builder->Events()->BuilderShowed.Add(this, &BuilderDecorService::SetIsNewObjects);
    builder->DecorEvents()->DecorScrollRequest.Add(this, &BuilderDecorService::OnDecorScrollRequest);
}

void BuilderDecorService::StopListeningSubscriptionRequests() {
    const Ref<IBuilderService> builder = service.As<IBuilderService>();
    if (!builder) return CustomDebug::LogWarning("Builder.Service is null");
    if (!builder->Events()) return CustomDebug::LogWarning("Builder.Service.Events is null");
    if (!builder->DecorEvents()) return CustomDebug::LogWarning("Builder.Service.DecorEvents is null");
    builder->Events()->Unsubscribe(this);
    builder->DecorEvents()->Unsubscribe(this);
}

void BuilderDecorService::OnLocationVisualUnlockFinished(const std::string&) {
    DropMissingObjects();
    // The new location may have opened objects, so their statuses are refreshed before they are
    // counted.
    for (const Ref<DecorObject>& object : decorObjects) object->UpdateStatus();
    SetIsNewObjects();
}

void BuilderDecorService::OnDecorScrollRequest() {
    // Saved first, so that the comparison that follows is between equal counts, such as 3 < 3, and
    // clears the flag.
    CustomPlayerPrefs::SetInt(PrefsKeys::Decor::QuantityUnlocked, GetQuantityUnlockedObjects());
    SetIsNewObjects();
}

}  // namespace Modules::UiKit::Builder
