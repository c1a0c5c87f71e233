/*
 * Finds the interface object under a screen position. The constructor collects the sheets of the
 * root canvases that take touches, puts them front to back and drops the graphics that let touches
 * through. The two queries only walk that stored list, so a canvas or graphic that appears later
 * needs a new instance.
 */
#include "engine/ui/canvas/catchers.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

bool Covers(const UiComponent& component, const Ray& ray) {
    const RectTransform& frame = RequireRect(component);
    const std::optional<Vector2> point = PierceAt(frame, ray);
    return point && frame.GetRect().Contains(*point);
}

auto DrawingOrder(const CanvasSheet& sheet) {
    const Canvas& canvas = *sheet.canvas;
    // Compared from left to right: camera depth outweighs the layer, and the layer outweighs the
    // order, so (1, 0, 0) lies in front of (0, 5, 9).
    return std::tuple(canvas.WorldCamera()->Depth(), SortingLayers::ValueOf(canvas.SortingLayerName()),
                      canvas.SortingOrder());
}

bool TakesTouches(const Canvas& canvas) {
    return canvas.IsRoot() && canvas.Mode() != CanvasMode::World && canvas.WorldCamera()->IsActiveAndEnabled();
}

}  // namespace

Catchers::Catchers() {
    for (const Ref<Canvas>& canvas : Slot<UiSystem>().canvases) {
        if (canvas && TakesTouches(*canvas)) CollectSheets(*canvas, sheets);
    }
    std::ranges::stable_sort(sheets, {}, DrawingOrder);
    // Because the sort before it is stable, reversing puts the later collected of two sheets with
    // equal keys in front.
    std::ranges::reverse(sheets);
    for (CanvasSheet& sheet : sheets) {
        std::erase_if(sheet.items,
                      [](const auto& item) { return !item.blocksRaycasts || !item.graphic->RaycastTarget(); });
        std::ranges::reverse(sheet.items);
    }
}

Ref<SceneObject> Catchers::At(Vector2 screenPosition) const {
    for (const CanvasSheet& sheet : sheets) {
        const Ray ray = sheet.canvas->ScreenToRay(screenPosition);
        const auto isHit = [&ray](const UiComponent* component) { return Covers(*component, ray); };
        for (const CanvasSheet::Item& item : sheet.items) {
            // A graphic counts only where it and all its masks cover the point.
            if (isHit(item.graphic) && std::ranges::all_of(item.masks, isHit)) return item.graphic->GetObject();
        }
    }
    return nullptr;
}

std::vector<const Graphic*> Catchers::TopmostFirst() const {
    std::vector<const Graphic*> graphics;
    for (const CanvasSheet& sheet : sheets) {
        for (const CanvasSheet::Item& item : sheet.items) graphics.push_back(item.graphic);
    }
    return graphics;
}

}  // namespace Engine
