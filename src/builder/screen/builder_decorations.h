#pragma once

#include "builder/service/hub_link.h"

namespace Modules::UiKit::Builder {

/// The strip of decor cells that free look shows at the foot of the screen.
class BuilderDecorations : public Behaviour {
public:
    /// Whether decorations are offered at the player's level.
    static bool IsAbTestEnabled();
    /// It stays hidden with nothing to show or to offer.
    void SetActive(bool isActive);

protected:
    virtual void UpdateCells(const std::vector<Ref<DecorObject>>& objects);
    /// Incomplete objects first, then complete ones, then the rest.
    virtual void Sorting();

private:
    void OnActivated() override;
    void OnDeactivated() override { events.Leave(this); }
    void DecorEventsOnPreviewOpened(const Ref<DecorCell>& openedCell);
    void EventsOnTouchEnded() { DecorEventsOnPreviewOpened(nullptr); }

    Ref<DecorCell> decorCell;  ///< A template.
    Ref<SceneObject> decorRoot;
    Ref<Transform> contentRoot;
    std::vector<Ref<DecorObject>> decorObjects;
    std::vector<Ref<DecorCell>> decorCells;
    HubLink events;

    AUTHORED_FIELDS(BuilderDecorations, Behaviour, decorCell, decorRoot, contentRoot);
};

}  // namespace Modules::UiKit::Builder
