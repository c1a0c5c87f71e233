/*
 * Manages one location: its items, decor, locked look and the drop-in of its initial objects.
 * Creation records where those objects rest; the drop uses the record as its target, and
 * deactivation uses it to put back what a stopped tween left midway. A reveal runs the drop, a
 * plain delay or neither, and each path ends by telling the hub that it has finished.
 */
#include "builder/scene/location_controller.h"

#include "builder/data/builder_data.h"
#include "builder/decor/decor_object.h"
#include "builder/items/item_group.h"
#include "builder/scene/location_lock_visual.h"
#include "builder/scene/scene_helpers.h"
#include "builder/service/builder_service.h"

namespace Modules::UiKit::Builder {

namespace {

constexpr float dropHeight = 20;
constexpr float dropInterval = 0.1f;
constexpr float dropTime = 0.3f;
constexpr float squashDelay = 0.2f;
constexpr float squashTime = 0.3f;
constexpr float squashShare = 0.4f;

std::vector<Ref<Transform>> ActiveChildren(const Ref<Transform>& root) {
    std::vector<Ref<Transform>> children = root->Children();
    // Children that are switched off are left out, so they are neither recorded nor dropped.
    std::erase_if(children, [](const Ref<Transform>& child) { return !child->GetObject()->ActiveSelf(); });
    return children;
}

}  // namespace

std::vector<std::string> LocationController::GetAllLocationIds() {
    return BuilderData::Instance()->LocationIds();
}

void LocationController::OnCreated() {
    itemGroups = GetComponentsInChildren<ItemGroup>(true);
    initialRoots = FindBySuffix(*this, "_initial", true);
    for (const Ref<Transform>& root : initialRoots) {
        for (const Ref<Transform>& child : ActiveChildren(root)) {
            // AddDrop looks each child up in this record, so a child that is to drop in must be
            // active by now.
            savedInitialChilderLocalParams.Set(child, {child->LocalPosition(), child->LocalScale()});
        }
    }
}

void LocationController::OnActivated() {
    events.Join();
    events->LocationVisualUnlockStarted.Add(this, &LocationController::BuilderEvents_OnLocationVisualUnlockStarted);
    InitializeDecorObjects(decorRoot);
}

void LocationController::OnDeactivated() {
    events.Leave(this);
    // Stopped before the values are restored, or a running drop would move the children away
    // again.
    Tween::KillById(&initialRoots);
    for (const auto& [child, saved] : savedInitialChilderLocalParams) {
        // The record can outlast a child, so one that is gone is skipped.
        if (!child) continue;
        child->SetLocalPosition(saved.position);
        child->SetLocalScale(saved.scale);
    }
}

void LocationController::InitializeDecorObjects(const Ref<Transform>& root) {
    if (!root) return;
    const std::vector<Ref<DecorObject>> objects = root->GetComponentsInChildren<DecorObject>(true);
    // The decor service is called only when there is at least one object to give it.
    if (objects.empty()) return;
    // Each object learns its location before the service receives the list.
    for (const Ref<DecorObject>& object : objects) object->Initialize(locationId);
    BuilderService::Service()->DecorService()->SetObjects(objects);
}

Ref<ItemGroup> LocationController::FindItemGroup(const std::string& itemId) const {
    for (const Ref<ItemGroup>& group : itemGroups) {
        if (group->ItemId() == itemId) return group;
    }
    return nullptr;
}

std::vector<std::string> LocationController::GetItemGroupIds() const {
    std::vector<std::string> ids;
    for (const Ref<ItemGroup>& group : itemGroups) ids.push_back(group->ItemId());
    return ids;
}

Ref<LocationLockVisual> LocationController::GetLockVisual() const {
    return GetComponent<LocationLockVisual>();
}

void LocationController::InitializeLockedState(bool isLocked) {
    // The lock visual is optional; the initial roots below follow the lock either way.
    if (const Ref<LocationLockVisual> visual = GetLockVisual()) visual->SetLockedImmediately(isLocked);
    for (const Ref<Transform>& root : initialRoots) root->GetObject()->SetActive(!isLocked);
}

void LocationController::ShowUnlockedItemsImmediately(
    const std::function<std::string(const std::string&)>& unlockedVariantProvider) {
    for (const Ref<ItemGroup>& group : itemGroups) {
        const std::string variantId = unlockedVariantProvider(group->ItemId());
        // An empty id marks an item with nothing to show yet, which keeps its ruin.
        if (!variantId.empty()) group->TryShowVariantImmediately(variantId);
    }
}

void LocationController::BuilderEvents_OnLocationVisualUnlockStarted(const std::string& unlockedLocationId) {
    if (unlockedLocationId != locationId) return;
    const auto finish = [this] { events->FinishUnlockLocationVisual(locationId); };
    if (!initialRoots.empty()) {
        // Appended behind the whole sequence, so the hub hears of the finish after the last
        // squash.
        CreateInitialRootsShowSequence().AppendCallback(finish);
        return;
    }
    const float delay = BuilderService::Service()->Settings().LocationUnlockDelay();
    // Zero or less finishes within this same call, without a tween.
    if (delay <= 0) return finish();
    Tween::DelayedCall(this, delay, finish, TimeKind::Scaled);
}

Sequence LocationController::CreateInitialRootsShowSequence() {
    // A reveal that starts during another one replaces it, so two drops never pull at the same
    // child.
    Tween::KillById(&initialRoots);
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetId(&initialRoots);
    for (const Ref<Transform>& root : initialRoots) {
        root->GetObject()->SetActive(true);
        // The count starts anew for each root, so several roots drop side by side. Within a root
        // the children start at 0, 0.1, 0.2 seconds and so on.
        int index = 0;
        for (const Ref<Transform>& child : ActiveChildren(root)) AddDrop(sequence, child, index++ * dropInterval);
    }
    return sequence;
}

void LocationController::AddDrop(const Sequence& sequence, const Ref<Transform>& child, float time) {
    const LocalParams& saved = savedInitialChilderLocalParams.At(child);
    // Lifted right away and not at its turn, so a later child waits overhead: one that rests at
    // height 1.5 waits at 21.5.
    child->SetLocalPosition(saved.position + Axis::up * dropHeight);
    child->SetLocalScale(saved.scale);
    // Taken from the child's own scale so that large and small objects squash alike: a height
    // scale of 2 gives a punch of 0.8 downwards.
    const Vector3 squash = -Axis::up * (saved.scale.y * squashShare);
    sequence.Insert(time, Tween::LocalPosition(this, child, Coordinate::Y, saved.position.y, dropTime));
    // The squash starts 0.1 seconds before the landing. The third child, at time 0.2, lands at 0.5
    // and squashes from 0.4 to 0.7.
    sequence.Insert(time + squashDelay, Tween::PunchScale(this, child, squash, squashTime));
}

}  // namespace Modules::UiKit::Builder
