/*
 * Decides which objects hear each pointer report. A press finds the topmost catcher, climbs from
 * it to the nearest receiver of each kind and stores these in `capture`; later reports go to the
 * stored receivers, not to whatever lies under the pointer by then. The free functions use the
 * same climb to tell what a touch would reach, without sending anything.
 */
#include "engine/ui/input/pointer_router.h"

#include "engine/ui/canvas/catchers.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {
namespace {

// On a screen 1080 pixels high a drag starts after 9 pixels.
constexpr float dragThreshold = 1 / 120.0f;  // Of the screen's height.

template <class Handler>
bool Receives(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
    });
}

/// The nearest object, from `start` upwards, with a receiver of any of these kinds.
template <class... Handlers>
Ref<SceneObject> Bubble(const Ref<SceneObject>& start) {
    // Tests every wanted kind on one object before climbing to its parent, so nearness counts and
    // the order of the kinds does not.
    for (Transform* at = start ? &start->RawTransform() : nullptr; at; at = at->RawParent()) {
        if ((Receives<Handlers>(at->RawObject()) || ...)) return &at->RawObject();
    }
    return nullptr;
}

Ref<SceneObject> ReceiverOf(const Ref<SceneObject>& catcher) {
    return Bubble<IPointerClickHandler, IPointerDownHandler, IDragHandler>(catcher);
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        // Activity is checked just before each call, since an earlier handler on the same object
        // may have switched this one off.
        if (handler && component->IsActiveAndEnabled()) Guarded(component.Get(), [&] { (handler->*method)(event); });
    }
}

/// Fractions of a rectangle to try, from its middle outwards.
std::vector<Vector2> ProbePoints() {
    // Pairs every step with every other, 25 points in all, starting at the exact middle.
    constexpr float steps[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    std::vector<Vector2> points;
    for (const float x : steps) {
        for (const float y : steps) points.emplace_back(x, y);
    }
    return points;
}

std::optional<Vector2> FindReachingPoint(const Catchers& catchers, const Graphic& graphic,
                                         const Ref<SceneObject>& receiver) {
    const Rect rect = graphic.GetRectTransform()->GetRect();
    const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
    for (const Vector2& fraction : ProbePoints()) {
        const Vector3 world = graphic.GetTransform()->TransformPoint({rect.Min() + rect.Size() * fraction, 0});
        const Vector2 point = graphic.GetCanvas()->WorldToScreen(world);
        // Compares receivers rather than graphics, so a point still counts if another graphic
        // covers it but leads to the same receiver.
        if (screen.Contains(point) && ReceiverOf(catchers.At(point)) == receiver) return point;
    }
    return std::nullopt;
}

}  // namespace

void PointerRouter::Press(Vector2 position) {
    // Ends a press that had no release, so its receivers hear their up or end of drag before the
    // capture is replaced.
    Cancel();
    event = {position, {0, 0}, position};
    const Ref<SceneObject> catcher = Catchers().At(position);
    // The drag slot goes to the nearest object with any of the three drag handlers. One that only
    // hears the end of a drag therefore keeps drags from its parents.
    capture = {Bubble<IPointerUpHandler>(catcher), Bubble<IPointerClickHandler>(catcher),
               Bubble<IPointerExitHandler>(catcher), Bubble<IBeginDragHandler, IDragHandler, IEndDragHandler>(catcher)};
    Send(Bubble<IPointerDownHandler>(catcher), &IPointerDownHandler::OnPointerDown, event);
}

void PointerRouter::Move(Vector2 position) {
    if (position == event.position) return;
    // Stores the new position and subtracts the old one: from (10, 10) to (13, 10) gives a delta
    // of (3, 0).
    event.delta = position - std::exchange(event.position, position);
    // Sent once for each press, as the slot is emptied. The click slot stays, so sliding back and
    // releasing there can still click.
    if (capture.exit && Bubble<IPointerExitHandler>(Catchers().At(position)) != capture.exit) {
        Send(std::exchange(capture.exit, nullptr), &IPointerExitHandler::OnPointerExit, event);
    }
    const bool isFar = glm::distance(position, event.pressPosition) >= dragThreshold * Screen::Size().y;
    // The movement that crosses the threshold sends the beginning of the drag and then the drag
    // itself.
    if (capture.drag && !capture.isDragging && isFar) BeginDrag();
    if (capture.isDragging) Send(capture.drag, &IDragHandler::OnDrag, event);
}

void PointerRouter::BeginDrag() {
    capture.isDragging = true;
    capture.click = nullptr;
    // A button inside a dragged list hears its up now, and not again at the release. If one object
    // holds both slots, its up waits for the release.
    if (capture.up != capture.drag) Send(std::exchange(capture.up, nullptr), &IPointerUpHandler::OnPointerUp, event);
    Send(capture.drag, &IBeginDragHandler::OnBeginDrag, event);
}

void PointerRouter::Release(Vector2 position) {
    // The last stretch of movement may still start a drag, which clears the click slot before it
    // is tested.
    Move(position);
    End(capture.click && Bubble<IPointerClickHandler>(Catchers().At(position)) == capture.click);
}

void PointerRouter::End(bool mayClick) {
    // Empties the capture before sending, so no handler runs while the ended press is still
    // captured.
    const Capture ended = std::exchange(capture, {});
    Send(ended.up, &IPointerUpHandler::OnPointerUp, event);
    if (mayClick) Send(ended.click, &IPointerClickHandler::OnPointerClick, event);
    if (ended.isDragging) Send(ended.drag, &IEndDragHandler::OnEndDrag, event);
}

Ref<SceneObject> ReceiverAt(Vector2 screenPosition) {
    return ReceiverOf(Catchers().At(screenPosition));
}

std::vector<PointerTarget> ReachableTargets() {
    const Catchers catchers;
    std::vector<PointerTarget> targets;
    for (const Graphic* graphic : catchers.TopmostFirst()) {
        const Ref<SceneObject> receiver = ReceiverOf(graphic->GetObject());
        // Several graphics can lead to one receiver. Once it has a point the others are skipped;
        // until then each of them is tried.
        if (!receiver || std::ranges::count(targets, receiver, &PointerTarget::object) > 0) continue;
        const Ref<Selectable> control = receiver->GetComponent<Selectable>();
        if (control && !(control->IsActiveAndEnabled() && control->IsInteractable())) continue;
        if (const std::optional<Vector2> point = FindReachingPoint(catchers, *graphic, receiver)) {
            targets.push_back({receiver, *point, Receives<IPointerClickHandler>(*receiver)});
        }
    }
    return targets;
}

}  // namespace Engine
