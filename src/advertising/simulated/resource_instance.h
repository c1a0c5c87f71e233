#pragma once

#include "engine/engine.h"

namespace Modules::Advertising {

/// A template, or a component of one, that is loaded when it is first needed.
template <class T>
class ResourceAsset {
public:
    explicit ResourceAsset(std::string path) : path(std::move(path)) {}

    Ref<T> Value() {
        if (!asset) asset = Assets().LoadTemplate<T>(path);
        return asset;
    }

private:
    std::string path;
    Ref<T> asset;
};

/// One instance of a template, made anew when it has been destroyed.
template <class T>
class ResourceInstance : public ResourceAsset<SceneObject> {
public:
    using ResourceAsset::ResourceAsset;

    Ref<T> Instance() {
        if (!instance) instance = Instantiate(Value());
        return instance->GetComponent<T>();
    }

private:
    Ref<SceneObject> instance;
};

}  // namespace Modules::Advertising
