#pragma once

#include "app_flow/collection/gallery_data.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "ui/sound/ui_sound_player.h"

namespace Kestro::Gui {

/// When an element of a cell shows.
enum class ElementTypes { Closed = 0, Opened = 1, Selected = 2 };
ENUM_NAMES(ElementTypes, Closed, Opened, Selected);

/// Default elements follow the cell's state; premium ones show only on a premium cell.
enum class GroupTypes { Default = 0, Premium = 2 };
ENUM_NAMES(GroupTypes, Default, Premium);

struct VisualElement {
    ElementTypes elementType = ElementTypes::Closed;
    Ref<SceneObject> visualElement;

    AUTHORED_RECORD(VisualElement, elementType, visualElement);
};

struct VisualElementGroup {
    GroupTypes groupTypes = GroupTypes::Default;
    std::vector<VisualElement> groupVisualElements;

    AUTHORED_RECORD(VisualElementGroup, groupTypes, groupVisualElements);
};

/// What a cell shows in each of its states.
struct GalleryItemState {
    /// Shows the elements of every group for the current state.
    void Refresh() const;
    /// The first closed element's image, if it has one.
    Ref<Image> FindClosedBackground() const;

    std::vector<VisualElementGroup> groups;
    Ref<Image> closedBackgroundImage;
    std::shared_ptr<Sprite> originClosedSprite;
    bool IsAvailable = false;  ///< Opened.
    bool IsSelected = false;
    bool IsPremium = false;

    AUTHORED_RECORD(GalleryItemState, groups);
};

/// One cell of the collection's grid: closed, opened, or selected.
class GalleryItem : public Behaviour, public IPointerClickHandler {
public:
    using SelectedCallback = Callback<const Ref<GalleryItem>&>;

    void Initialize(GalleryItemDataPtr itemData, SelectedCallback onSelectedCallback,
                    std::shared_ptr<Sprite> temporalSprite);
    /// Opens the cell after an unlock, and selects it.
    void Open();
    /// Opens the cell without selecting it.
    void SetAvailable();
    void ShowNewIndicator() { newItemIndicator->SetActive(true); }
    void HideNewIndicator() { newItemIndicator->SetActive(false); }
    void StopAnimations() { Tween::KillByOwner(this); }
    /// From scale 0, after `delay` seconds.
    void PlayAppear(float duration, float delay, Ease ease = Ease::OutQuad);

    bool IsAvailable() const { return itemState.IsAvailable; }
    bool IsSelected() const { return itemState.IsSelected; }
    /// Selecting calls the selection callback.
    void SetIsSelected(bool value);
    /// Leaves the selection without calling back.
    void Deselect();
    const GalleryItemDataPtr& Data() const { return data; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDestroyed() override { StopAnimations(); }

private:
    void LoadIcon();
    void ApplyTemporalBackground(const std::shared_ptr<Sprite>& temporalSprite);

    Ref<Image> icon;
    Ref<SceneObject> newItemIndicator;
    Ref<Modules::UiKit::UiSoundPlayer> unlockSoundPlayer;
    Ref<Modules::UiKit::UiSoundPlayer> selectedSoundPlayer;
    Ref<ParticleSystem> confettiFX;
    float scaleAnimationTime = 0.3f;
    GalleryItemState itemState;

    bool isClikable = false;
    SelectedCallback onSelected;
    GalleryItemDataPtr data;

    AUTHORED_FIELDS(GalleryItem, Behaviour, icon, newItemIndicator, unlockSoundPlayer, selectedSoundPlayer, confettiFX,
                    scaleAnimationTime, itemState);
};

}  // namespace Kestro::Gui
