/*
 * Fits a canvas to the screen and hands its graphics over for drawing. Mode, camera and scale are
 * read from the outermost canvas, so nested ones follow it. FitToScreen places the root in front
 * of its camera; Draw then gathers the objects below into sheets, for that camera's view alone
 * unless the canvas stands in the world. PierceAt turns a ray into a point on a transform's plane.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas_sheet.h"
#include "engine/ui/ui_system.h"

namespace Engine {

Ref<RectTransform> Canvas::GetRectTransform() const {
    return &RequireRect(*this);
}

Ref<Canvas> Canvas::RootCanvas() const {
    const std::uint64_t revision = Slot<Scene>().Revision();
    // A changed revision may mean a new parent, so the outermost canvas is looked up again.
    if (root && rootRevision == revision) return root;
    root = GetComponentsInParent<Canvas>(true).back();
    rootRevision = revision;
    return root;
}

CanvasMode Canvas::Mode() const {
    return RootCanvas()->mode;
}

Ref<Camera> Canvas::WorldCamera() const {
    const Ref<Canvas> root = RootCanvas();
    if (root->mode == CanvasMode::Overlay) return Slot<UiSystem>().OverlayCamera();
    if (root->camera) return root->camera;

    Ref<Camera> topmost;
    for (const Ref<Camera>& other : Camera::All()) {
        // The last match wins, so the topmost camera has to come last in the list.
        if (!other->TargetTexture() && other->CullingMask().Contains(root->GetObject()->Layer())) topmost = other;
    }
    return topmost ? topmost : Slot<UiSystem>().OverlayCamera();
}

void Canvas::SetWorldCamera(const Ref<Camera>& value) {
    camera = value;
    if (IsActiveAndEnabled()) FitToScreen();
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = RootCanvas()->GetComponent<CanvasScaler>();
    const Vector2 ratio = Screen::Size() / (scaler ? scaler->ReferenceResolution() : CanvasScaler::standardResolution);
    // The smaller ratio lets the whole reference size fit: 1080 x 1920 on a screen of 2160 x 4800
    // gives min(2, 2.5) = 2, and so a canvas of 1080 x 2400.
    return std::min(ratio.x, ratio.y);
}

float CanvasScaler::WidthFit(Vector2 resolution) {
    // For 1080 x 1920 the shape is 0.5625; on a screen of shape 0.45 the result is 1.25.
    return std::max(resolution.x / resolution.y / Screen::Aspect(), 1.0f);
}

Vector2 Canvas::WorldToScreen(Vector3 point) const {
    return WorldCamera()->WorldToScreenPoint(point);
}

Ray Canvas::ScreenToRay(Vector2 screenPosition) const {
    return WorldCamera()->ScreenPointToRay(screenPosition);
}

void Canvas::FitToScreen() {
    if (mode == CanvasMode::World || !IsRoot()) return;
    const Ref<Camera> view = WorldCamera();
    if (view->CullingMask() == LayerMask::OfLayer(UiSystem::overlayLayer))
        GetObject()->SetLayer(UiSystem::overlayLayer);

    RectTransform& frame = RequireRect(*this);
    const Vector2 size = Screen::Size() / ScaleFactor();
    const Vector3 position = view->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    const Quaternion rotation = view->GetTransform()->Rotation();
    // The orthographic size is half the view's height: at 5, a canvas 2400 units high is scaled by
    // 10 / 2400. The width fits too, since the size keeps the screen's shape.
    const Vector3 scale(2 * view->OrthographicSize() / size.y);
    // Any setter would make every object below work out its world pose again.
    if (frame.GetRect() == Rect::FromMinMax(-size / 2.0f, size / 2.0f) && frame.LocalScale() == scale &&
        Approximately(frame.Position(), position) && frame.Rotation() == rotation) {
        return;
    }
    frame.SetPivot(Vector2(0.5f));
    frame.SetSize(size);
    frame.SetPosition(position);
    frame.SetRotation(rotation);
    frame.SetLocalScale(scale);
}

// The root draws the nested canvases too, so only its layer decides which cameras see them.
void Canvas::Draw(DrawList& list) {
    if (!IsRoot() || (mode != CanvasMode::World && list.View() != WorldCamera()->ViewMatrix())) return;
    std::vector<CanvasSheet> sheets;
    CollectSheets(*this, sheets);
    for (const CanvasSheet& sheet : sheets) sheet.Draw(list);
}

void Canvas::OnActivated() {
    Drawable::OnActivated();
    Slot<UiSystem>().canvases.insert(this);
    FitToScreen();
}

void Canvas::OnDeactivated() {
    Drawable::OnDeactivated();
    Slot<UiSystem>().canvases.erase(this);
}

std::optional<Vector2> PierceAt(const Transform& plane, const Ray& ray) {
    const Matrix4& toWorld = plane.LocalToWorld();
    // Solves origin + t * direction = position + x * right + y * up for x, y and t. Only x and y
    // are returned, so a plane behind the ray's origin gives a point too.
    const glm::mat3 axes{Vector3(toWorld[0]), Vector3(toWorld[1]), -ray.direction};
    if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
    return Vector2(glm::inverse(axes) * (ray.origin - Vector3(toWorld[3])));
}

}  // namespace Engine
