/*
 * Sets up one template for viewing, in one of three ways. A template with its own camera is
 * instantiated as it is, a UI template goes under a new canvas tied to a new camera, and anything
 * else is framed by its renderers' bounds. `size` and `center` take effect only in the last case.
 */
#include "playtest/stage.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "playtest/command.h"

namespace Playtest {

namespace {

Bounds BoundsOf(const SceneObject& object) {
    std::optional<Bounds> all;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        // Seeding with the first renderer's bounds keeps the default Bounds from being merged into
        // the result.
        if (!all) all = renderer->GetBounds();
        all->Encapsulate(renderer->GetBounds());
    }
    return all.value_or(Bounds());
}

}  // namespace

void ShowTemplate(const std::string& path, std::optional<float> size, std::optional<Vector2> center) {
    constexpr float margin = 1.1f;
    constexpr float cameraZ = -100;
    const Ref<SceneObject> original = Assets().LoadTemplate(path);
    if (!original) throw ScriptError("there is no template \"" + path + "\"");
    if (original->GetComponent<Camera>()) return void(Instantiate(original));

    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetObject()->SetTag("MainCamera");
    camera->GetTransform()->SetPosition({0, 0, cameraZ});
    if (original->GetComponent<RectTransform>()) {
        const Ref<Canvas> canvas = SceneObject::CreateUi("Stage")->AddComponent<Canvas>();
        canvas->SetWorldCamera(camera);
        return void(Instantiate(original, canvas->GetTransform()));
    }

    const Bounds bounds = BoundsOf(*Instantiate(original));
    // Extents of 8 by 3 at aspect 2 give max(3, 4, 1) * 1.1 = 4.4; the 1 keeps the view from
    // collapsing when nothing has a size.
    const float fitting = std::max({bounds.Extents().y, bounds.Extents().x / Screen::Aspect(), 1.0f}) * margin;
    camera->SetOrthographicSize(size.value_or(fitting));
    camera->GetTransform()->SetPosition({center.value_or(Vector2(bounds.center)), cameraZ});
}

}  // namespace Playtest
