/*
 * Works out where the drag tutorial's finger starts and ends. TryCalculatePathPoints gathers the
 * unconnected connectors, lets GetFirstHose walk the network from the pipe that owns the initial
 * connector, and pairs the hose's free connector with the nearest other one. CountPoints then
 * turns both world positions into overlay positions through ToOverlay. The class keeps no state,
 * so each call works from the pipes it is given.
 */
#include "puzzle/segments/tutorials/tutorial_calculator.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "puzzle/hoses/corrugated_hose.h"
#include "puzzle/hoses/hose_connector.h"
#include "puzzle/puzzle_services.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_screen_manager.h"

namespace Drennick::Pipes {

bool TutorialCalculator::TryCalculatePathPoints(const PipeList& pipes, const Ref<BaseConnector>& initialConnector,
                                                Vector3& startPoint, Vector3& endPoint) const {
    // Both outputs are zero whenever the result is false.
    startPoint = endPoint = Vector3(0);
    Ref<Pipe> source;
    std::vector<Ref<BaseConnector>> freeConnectors;
    for (const Ref<Pipe>& pipe : pipes) {
        if (std::ranges::find(pipe->Connectors(), initialConnector) != pipe->Connectors().end()) source = pipe;
        for (const Ref<BaseConnector>& connector : pipe->Connectors()) {
            if (!connector->IsConnected()) freeConnectors.push_back(connector);
        }
    }

    // No pipe in the list may own the initial connector; the source is then null and the search is
    // skipped.
    const Ref<CorrugatedHose> hose = source ? GetFirstHose(source, static_cast<int>(pipes.size())) : nullptr;
    if (!hose) return false;
    const Ref<BaseConnector> start = hose->FreeConnector();
    // The hose's own connector lies at distance 0 and would win the search below if it stayed in
    // the list.
    std::erase(freeConnectors, start);

    const Vector3 from = start->GetTransform()->Position();
    // With no other free connector the end stays equal to the start, and the result is still true.
    Vector3 to = from;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<BaseConnector>& connector : freeConnectors) {
        const Vector3 position = connector->GetTransform()->Position();
        if (const float distance = glm::distance(from, position); distance < nearest) {
            nearest = distance;
            to = position;
        }
    }
    CountPoints(from, to, startPoint, endPoint);
    return true;
}

// Searches breadth first: each round looks at the pipes one joint further out, so the first hose
// met is a nearest one. `pipesCount` bounds the walk, which also ends when a round finds no new
// pipes.
Ref<CorrugatedHose> TutorialCalculator::GetFirstHose(const Ref<Pipe>& pipe, int pipesCount) const {
    if (const auto hose = pipe.As<CorrugatedHose>()) return hose;
    PipeList visited{pipe};
    PipeList frontier = pipe->NearPipes();
    const auto isVisited = [&visited](const Ref<Pipe>& p) { return std::ranges::find(visited, p) != visited.end(); };
    while (static_cast<int>(visited.size()) < pipesCount && !frontier.empty()) {
        PipeList gathered;
        // Goes backwards, so of several hoses at the same distance the last in the frontier is
        // returned.
        for (auto it = frontier.rbegin(); it != frontier.rend(); ++it) {
            if (const auto hose = it->As<CorrugatedHose>()) return hose;
            gathered.insert(gathered.end(), (*it)->NearPipes().begin(), (*it)->NearPipes().end());
        }
        // The frontier is marked before the next one is filtered, or neighbours would lead back to
        // each other and to pipes already searched.
        for (const Ref<Pipe>& p : frontier) {
            if (!isVisited(p)) visited.push_back(p);
        }
        PipeList next;
        for (const Ref<Pipe>& p : gathered) {
            if (!isVisited(p) && std::ranges::find(next, p) == next.end()) next.push_back(p);
        }
        frontier = std::move(next);
    }
    return nullptr;
}

void TutorialCalculator::CountPoints(Vector3 fromPos, Vector3 toPos, Vector3& startPoint, Vector3& endPoint) const {
    startPoint = ToOverlay(fromPos);
    endPoint = ToOverlay(toPos);
}

Vector3 TutorialCalculator::ToOverlay(Vector3 worldPosition) {
    const auto ui = Modules::UiKit::UiManager::Instance();
    const Vector3 viewport = GameCamera()->WorldToViewportPoint(worldPosition);
    // Viewport coordinates start at a corner; taking off a half moves the origin to the middle, so
    // 0.75 becomes 0.25.
    const Vector3 centred{viewport.x - 0.5f, viewport.y - 0.5f, 0};
    const Vector3 screen = ui->UiCamera()->ViewportToScreenPoint(centred);
    const auto canvas = ui->ScreenManager()->GetComponentInParent<Canvas>();
    // Pixels become canvas units: 270 pixels at a scale factor of 2 are 135 units.
    return canvas ? screen / canvas->ScaleFactor() : screen;
}

}  // namespace Drennick::Pipes
