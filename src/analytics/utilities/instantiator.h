#pragma once

#include "analytics/registry/sender.h"

namespace Ombrik {

enum class Method { None = 0, OnCreated = 1, OnFirstFrame = 2 };
ENUM_NAMES(Method, None, OnCreated, OnFirstFrame);

/// Fills the scene with a copy of each template in a folder.
class Instantiator : public Behaviour, public Sender {
public:
    static Ref<Instantiator> Create(const Ref<SceneObject>& object, const std::string& path);

    std::string Description() const override { return "[Instantiator] " + Name(); }
    void SetDescription(const std::string& value) override { GetObject()->SetName(value); }

    /// Destroys the copies, and this component too.
    virtual void DestroyAll();
    virtual void Instantiate();

    /// One entry for each template; empty where nothing was made, or the copy has no `T`.
    template <class T>
    std::vector<Ref<T>> InstantiateAll() {
        Instantiate();
        std::vector<Ref<T>> components;
        for (const Ref<SceneObject>& object : Instantiated) {
            components.push_back(object ? object->GetComponent<T>() : nullptr);
            if (object && !components.back()) {
                Log::Info("Instantiated object '" + object->Name() + "' has not component '" + TypeName<T>() + "'");
            }
        }
        return components;
    }

    std::vector<Ref<SceneObject>> Instantiated;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void LoadResources();

    std::string path = "SystemInstantiator";
    bool setParent = false;
    bool check = true;  ///< Skips a template whose name an object already has.
    Method method = Method::OnFirstFrame;
    std::vector<Ref<SceneObject>> resources;

    AUTHORED_FIELDS(Instantiator, Behaviour, path, setParent, check, method);
};

}  // namespace Ombrik
