#pragma once

#include "engine/scene/transform.h"

namespace Engine {

/// A named node of the scene, with a transform and other components. The scene owns it.
class SceneObject final : public SceneEntity {
public:
    static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = nullptr);
    /// With a `RectTransform`.
    static Ref<SceneObject> CreateUi(std::string name, const Ref<Transform>& parent = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    /// "Root/Child/This".
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsTemplate() const { return isTemplate; }

    /// On an active object its first hooks run inside the call.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);

    /// Unchecked access for the engine's own walks. The transform is the first component.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Transform& RawTransform() const { return static_cast<Transform&>(*components.front()); }

private:
    friend class Scene;

    SceneObject() { sceneObject = this; }

    std::string name;
    std::string tag;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isTemplate = false;
};

}  // namespace Engine
