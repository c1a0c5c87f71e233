/*
 * Lists the JSON files of a folder, loads those that are templates, and puts copies into the scene
 * at creation or at start, as `method` selects. `resources` and `Instantiated` are rebuilt by each
 * run and share their indices.
 */
#include "analytics/utilities/instantiator.h"

namespace Ombrik {

Ref<Instantiator> Instantiator::Create(const Ref<SceneObject>& object, const std::string& path) {
    const Ref<Instantiator> instantiator = object->AddComponent<Instantiator>();
    instantiator->path = path;
    instantiator->setParent = true;
    return instantiator;
}

void Instantiator::OnCreated() {
    if (method == Method::OnCreated) Instantiate();
}

void Instantiator::OnStarted() {
    if (method == Method::OnFirstFrame) Instantiate();
}

void Instantiator::Instantiate() {
    LoadResources();
    // Null first, so a skipped template keeps its slot: with three templates and the second
    // skipped, the copies stay at 0 and 2.
    Instantiated.assign(resources.size(), nullptr);
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const std::string& name = resources[i]->Name();
        // For a template named Door, an existing Door or Door(Clone) is enough to skip it.
        if (check && (FindObject(name) || FindObject(name + "(Clone)"))) continue;
        Instantiated[i] = Engine::Instantiate(resources[i], setParent ? GetTransform() : nullptr);
    }
}

void Instantiator::LoadResources() {
    resources.clear();
    for (std::filesystem::path file : Assets().ListFiles(path)) {
        if (file.extension() != ".json") continue;
        // This changes `file` itself, hence the loop's copy: Props/Door.json becomes Props/Door,
        // the form the asset calls take.
        const std::string assetPath = file.replace_extension().string();
        const bool isDataAsset = Assets().ReadJson(assetPath)->Find("$type") != nullptr;
        if (!isDataAsset) resources.push_back(Assets().LoadTemplate(assetPath));
    }
}

void Instantiator::DestroyAll() {
    for (const Ref<SceneObject>& object : Instantiated) {
        if (object) Destroy(object);
    }
    resources.clear();
    Destroy(this);
}

}  // namespace Ombrik
