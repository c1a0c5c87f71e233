#pragma once

#include "engine/assets/authored.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct TemplateNode;

/// Turns a template file, with all that it includes, into a tree of objects outside the scene.
class TemplateBuilder {
public:
    TemplateBuilder(const std::string& path, const std::shared_ptr<const DataValue>& document);
    ~TemplateBuilder();

    Ref<SceneObject> CreateObjects();
    /// Second, so that references find their objects.
    void ReadFields();

private:
    std::unique_ptr<TemplateNode> root;
};

/// The object itself, or its first component, that `accepts` takes; otherwise throws `FormatError`.
Object& PickOn(SceneObject& object, Reader::Accepts accepts);

}  // namespace Engine
