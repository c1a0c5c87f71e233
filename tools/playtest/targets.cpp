/*
 * Lists what a touch can reach and turns a script's wording into a screen position. Target
 * positions stay in the engine's coordinates; y is flipped only where a typed point enters through
 * Locate and where Look reports pixels, so a printed pixel can be given back as a point.
 */
#include "playtest/targets.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/input/pointer_router.h"
#include "playtest/command.h"
#include "playtest/game_view.h"

namespace Playtest {

namespace {

/// Between a screenshot's coordinates and the engine's, either way.
Vector2 Flipped(Vector2 point) {
    // On a screen 1000 high, y 200 becomes 800, and 800 becomes 200 again.
    return {point.x, Screen::Size().y - point.y};
}

Vector2 ScreenPositionOf(const SceneObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    const Vector3 center =
        rect ? rect->TransformPoint({rect->GetRect().Center(), 0}) : object.GetTransform()->Position();
    // An object under a canvas is mapped by that canvas, so only the others need a main camera.
    if (const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>()) return canvas->WorldToScreen(center);
    if (!Camera::Main()) throw ScriptError("no camera shows " + object.Path());
    return Camera::Main()->WorldToScreenPoint(center);
}

}  // namespace

std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const PointerTarget& target : ReachableTargets()) targets.push_back({target.object->Path(), target.position});
    for (const PlayTarget& target : PlayTargets()) targets.push_back({target.object->Path(), target.position});
    return targets;
}

std::optional<Target> FindTarget(const std::string& pathEnd, const std::vector<Target>& among) {
    for (const Target& target : among) {
        // The added slashes make the match start at a whole name: "Play" finds "Menu/Play" but not
        // "Menu/Replay". The first match wins, so pointer targets go before play targets.
        if (("/" + target.path).ends_with("/" + pathEnd)) return target;
    }
    return std::nullopt;
}

// Tries a point first, which spares the costly target search, then a reachable target, and last an
// object that a touch may not reach.
Vector2 Locate(const std::string& where) {
    if (const std::optional<Vector2> point = ParsePoint(where)) return Flipped(*point);
    if (const std::optional<Target> target = FindTarget(where)) return target->position;
    if (const Ref<SceneObject> object = FindObject(where)) return ScreenPositionOf(*object);
    throw ScriptError("there is no active object \"" + where + "\"");
}

DataValue Look() {
    DataValue::List targets;
    for (const Target& target : Targets()) {
        const Vector2Int pixel = glm::round(Flipped(target.position));
        targets.push_back(DataValue::Map{{"path", target.path}, {"x", pixel.x}, {"y", pixel.y}});
    }
    const GameView view = ViewGame();
    return DataValue::Map{{"frame", Time::FrameCount()},
                          {"state", Encode(view.state)},
                          {"screen", Encode(view.screen)},
                          {"popups", Encode(view.popups)},
                          {"level", Encode(view.level)},
                          {"segment", Encode(view.segment)},
                          {"targets", targets}};
}

}  // namespace Playtest
