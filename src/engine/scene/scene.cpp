/*
 * Owns the objects, works out their activity, and copies, destroys and finds them. Changes to
 * activity are made for a whole subtree before its hooks run, since a hook may change the scene
 * again. Destruction runs the last hooks, then moves the object or component to the graveyard,
 * which `DestroyDue` empties in the two destruction phases. `revision` rises with such changes and
 * tells `FindComponents` when its kept results are out of date.
 */
#include "engine/scene/scene.h"

#include "engine/assets/type_registry.h"
#include "engine/core/frame_costs.h"
#include "engine/core/time.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

void CollectComponents(const SceneObject& object, std::vector<Component*>& all) {
    for (const auto& component : object.Components()) all.push_back(component.get());
    for (const Transform* child : object.RawTransform().RawChildren()) CollectComponents(child->RawObject(), all);
}

void CopyAuthoredFields(const SceneObject& original, const Remap& remap) {
    std::vector<Component*> components;
    CollectComponents(original, components);
    for (const Component* component : components) {
        const TypeInfo* type = Types().Find(typeid(*component));
        if (type) Detail::CopyFields(type->fields(*remap.at(component)), type->fields(*component), remap);
    }
}

}  // namespace

Scene::Scene() {
    Runtime& runtime = Runtime::Current();
    runtime.Phase(FramePhase::Destruction).Add(this, &Scene::DestroyDue);
    runtime.Phase(FramePhase::LateDestruction).Add(this, &Scene::DestroyDue);
    runtime.Closing.Add(this, &Scene::Close);
}

Scene::~Scene() {
    // Ends every life before the members are freed, and runs no hooks.
    for (const auto& [id, object] : objects) {
        object->EndLife();
        for (const auto& component : object->components) component->EndLife();
    }
}

SceneObject& Scene::CreateRaw(std::string name, bool hasRect, Transform* parent, bool isTemplate) {
    std::unique_ptr<SceneObject> made(new SceneObject());
    SceneObject& object = *made;
    objects.emplace_hint(objects.end(), object.InstanceId(), std::move(made));
    object.name = std::move(name);
    object.isTemplate = isTemplate;
    // The transform is attached first and so has index 0; the loops that start at 1 rely on this
    // to pass over it.
    object.Attach(hasRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>());
    object.RawTransform().Link(parent);
    return object;
}

void Scene::RefreshActivity(SceneObject& root) {
    std::vector<Component*> affected;
    UpdateActivity(root, affected);
    std::ranges::stable_sort(affected, {}, &Component::ExecutionOrder);
    // A hook may destroy a component further on in this list. The pointer still holds, as the
    // graveyard keeps the component.
    for (Component* component : affected) component->SyncHooks();
}

void Scene::UpdateActivity(SceneObject& object, std::vector<Component*>& affected) {
    const Transform& transform = object.RawTransform();
    const bool isParentActive = !transform.parent || transform.parent->RawObject().activeInHierarchy;
    const bool isActive = object.activeSelf && isParentActive && !object.isTemplate;
    // An object's activity hangs only on its own flag and its parent's, so where it stays the same
    // nothing below can change. Switching on an object under an inactive parent ends here.
    if (std::exchange(object.activeInHierarchy, isActive) == isActive) return;
    ++Slot<Scene>().revision;
    for (std::size_t i = 1; i < object.components.size(); ++i) affected.push_back(object.components[i].get());
    for (const Transform* child : transform.children) UpdateActivity(child->RawObject(), affected);
}

Object* Scene::Copy(const RefBase& original, const Ref<Transform>& parent, const Pose* pose) {
    const auto* entity = dynamic_cast<const SceneEntity*>(original.GetObjectBase());
    if (!entity) throw ArgumentNullError("The object to instantiate is missing");
    const SceneObject& source = *entity->GetObject();
    const TimedWork work("instantiating", source.Name());

    Remap remap;
    SceneObject& root = CopyTree(source, nullptr, remap);
    // Runs once the whole tree is copied, so that `remap` already knows every object and component
    // that a field may refer to.
    CopyAuthoredFields(source, remap);
    root.RawTransform().Link(parent.Get());
    if (pose) {
        // The pose is in world space, so it is set after the parent is linked.
        root.RawTransform().SetPosition(pose->position);
        root.RawTransform().SetRotation(pose->rotation);
    }
    // `entity` may be an object, its transform or another component, as `CopyTree` records all of
    // them. The hooks below may destroy the copy, and the reference then gives null.
    const Ref<Object> copy = remap.at(entity);
    RefreshActivity(root);
    return copy.Get();
}

SceneObject& Scene::CopyTree(const SceneObject& original, Transform* parent, Remap& remap) {
    const Transform& transform = original.RawTransform();
    // The copy of a template is an ordinary object, whose hooks can run.
    SceneObject& copy = CreateRaw(original.name, typeid(transform) == typeid(RectTransform), parent, false);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.RawTransform().CopyPlacement(transform);
    remap.emplace(&original, &copy);
    remap.emplace(&transform, &copy.RawTransform());
    for (std::size_t i = 1; i < original.components.size(); ++i) {
        const Component& component = *original.components[i];
        copy.Attach(std::unique_ptr<Component>(static_cast<Component*>(Types().Of(component).create())));
        remap.emplace(&component, copy.components.back().get());
    }
    for (const Transform* child : transform.children) CopyTree(child->RawObject(), &copy.RawTransform(), remap);
    return copy;
}

void Scene::DestroyLater(const RefBase& target, float delay) {
    if (target) doomed.push_back({target, Time::Now() + delay});
}

void Scene::DestroyNow(const RefBase& target) {
    if (auto* object = dynamic_cast<SceneObject*>(target.GetObjectBase())) return DestroyObject(*object);
    if (auto* component = dynamic_cast<Component*>(target.GetObjectBase())) DestroyComponent(*component);
}

void Scene::RunLastHooks(const std::vector<Component*>& components) {
    // Three passes, so that every component is marked before the first hook runs, and every
    // `OnDeactivated` comes before the first `OnDestroyed`.
    for (Component* component : components) component->isDying = true;
    for (Component* component : components) component->SyncHooks();
    for (Component* component : components) component->RunDestroyedHook();
}

void Scene::DestroyObject(SceneObject& object) {
    // A dying transform means that this object's destruction is already under way, perhaps in a
    // caller further up the stack.
    if (object.RawTransform().isDying) return;
    const Ref<SceneObject> alive = &object;
    // The hooks may add to the subtree, or destroy an ancestor and so bury it.
    while (alive) {
        std::vector<Component*> components;
        CollectComponents(object, components);
        // Leaves out those that have had their last hooks. What a hook has added in the meantime
        // gets another round, and the loop ends when nothing is left.
        std::erase_if(components, [](const Component* c) { return c->isDying && !c->isCreated; });
        if (components.empty()) break;
        RunLastHooks(components);
    }
    if (!alive) return;
    // Unlinked first, so that the parent does not keep a pointer to a buried child.
    object.RawTransform().Link(nullptr);
    Bury(object);
}

void Scene::DestroyComponent(Component& component) {
    if (component.isDying) return;
    SceneObject& object = *component.sceneObject;
    if (&component == &object.RawTransform()) throw InvalidOperationError("A transform goes only with its object");
    RunLastHooks({&component});
    component.EndLife();
    // Looked up only after the hooks, which may have added or removed components and so moved its
    // place.
    const auto held = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*held));
    object.components.erase(held);
    ++revision;
}

void Scene::Bury(SceneObject& object) {
    for (const Transform* child : object.RawTransform().children) Bury(child->RawObject());
    object.activeInHierarchy = false;
    object.EndLife();
    for (const auto& component : object.components) component->EndLife();
    // `extract` takes the entry out of the map without destroying the object, and ownership passes
    // to the graveyard.
    graveyard.push_back(std::move(objects.extract(object.InstanceId()).mapped()));
    ++revision;
}

void Scene::DestroyDue() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // A copy, because a hook may call `DestroyLater` and reallocate the list. The size is read
        // anew each time, so an entry added with no delay is dealt with in this same pass.
        const Doomed next = doomed[i];
        if (next.dueTime <= Time::Now()) Guarded(next.target.GetObjectBase(), [&] { DestroyNow(next.target); });
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target || entry.dueTime <= Time::Now(); });
    while (!graveyard.empty()) std::exchange(graveyard, {});
}

void Scene::Close() {
    // Inactive components are included, since one that was created earlier is still owed its
    // `OnDestroyed`.
    RunLastHooks(FindComponents([](Object*) { return true; }, true));
}

std::vector<Component*> Scene::FindComponents(Reader::Accepts accepts, bool includeInactive) const {
    // The accepting function serves as the key for the type asked for, so each type and each
    // choice about inactive objects keeps its own result.
    Found& kept = found[includeInactive][accepts];
    if (kept.revision == revision) return kept.components;
    kept = {revision, {}};
    for (const auto& [id, object] : objects) {
        if (object->isTemplate || !(object->activeInHierarchy || includeInactive)) continue;
        for (const auto& component : object->components) {
            if (accepts(component.get())) kept.components.push_back(component.get());
        }
    }
    return kept.components;
}

Ref<SceneObject> Scene::FindObject(std::string_view path) const {
    // The leading slash makes only whole names match: "Arm/Hand" finds "Body/Arm/Hand" but not
    // "Body/LeftArm/Hand".
    const std::string ending = "/" + std::string(path);
    for (const auto& [id, object] : objects) {
        // Comparing the object's own name first avoids building the path of nearly every object.
        if (!object->activeInHierarchy || !ending.ends_with(object->name)) continue;
        if (("/" + object->Path()).ends_with(ending)) return object.get();
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& [id, object] : objects) {
        if (!object->isTemplate && !object->RawTransform().parent) roots.emplace_back(object.get());
    }
    return roots;
}

int Scene::ObjectCount() const {
    return static_cast<int>(
        std::ranges::count_if(objects, [](const auto& entry) { return !entry.second->isTemplate; }));
}

}  // namespace Engine
