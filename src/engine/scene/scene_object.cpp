/*
 * Creates scene objects, builds their paths, switches them on and off and takes in their
 * components. Creation and SetActive leave it to Scene::RefreshActivity to settle the activity,
 * while Attach reads the resulting activeInHierarchy to decide whether hooks are due.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene.h"

namespace Engine {
namespace {

Ref<SceneObject> CreateActive(std::string name, bool hasRect, const Ref<Transform>& parent) {
    SceneObject& object = Slot<Scene>().CreateRaw(std::move(name), hasRect, parent.Get(), false);
    if (parent) object.SetLayer(parent->RawObject().Layer());
    Scene::RefreshActivity(object);
    return &object;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    return CreateActive(std::move(name), false, parent);
}

Ref<SceneObject> SceneObject::CreateUi(std::string name, const Ref<Transform>& parent) {
    return CreateActive(std::move(name), true, parent);
}

std::string SceneObject::Path() const {
    const Transform* parent = RawTransform().RawParent();
    return parent ? parent->RawObject().Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) Scene::RefreshActivity(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // The back pointer must be in place before SyncHooks, because the first hooks may already ask
    // for their object.
    added.sceneObject = this;
    ++Slot<Scene>().revision;
    if (activeInHierarchy) added.SyncHooks();
}

}  // namespace Engine
