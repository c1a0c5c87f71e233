/*
 * Declares the behaviour that picks one of three skin previews by tab and tracks whether it is
 * still loading; the authored references come first, the run-time state after them.
 */
#pragma once

#include "app_flow/collection/gallery_screen_base.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "rewards/pool/reward.h"
#include "rewards/previews/item_previews.h"

namespace Kestro::Gui::Screens::Shop::Previews {

/// Beside the collection's grid, the equipped skin of the open tab in 3D, with a loading indicator meanwhile.
class GalleryScreenItemPreviewManager : public Behaviour {
public:
    enum class PreviewType { Character = 0, Connector = 1, Pet = 2 };

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnTabChanged();
    void OnItemSelected(const std::string& tabId, const RewardPtr& reward);
    void HideAllPreviews();
    void UpdatePreview();
    void OnPreviewShown();
    // Any type other than Character and Connector gives the pet preview. The manager keeps
    // ownership.
    ItemPreview* PreviewOf(PreviewType type) const;

    std::vector<PreviewType> tabPreviews;  ///< One a tab of the screen.
    Ref<GalleryScreenBase> galleryScreenBase;
    Ref<Transform> characterRoot;
    Ref<Transform> connectorRoot;
    Ref<Transform> petRoot;
    Ref<ParticleSystem> vfx;
    Ref<CanvasGroup> loadingIndicator;

    // Empty until a tab has been handled and again after deactivation, so the next OnTabChanged
    // cannot mistake its tab for the current one.
    std::optional<PreviewType> _currentPreviewType;
    std::unique_ptr<CharacterPreview> _characterPreview;
    std::unique_ptr<ConnectorsPreview> _connectorsPreview;
    std::unique_ptr<PetPreview> _petPreview;
    // True from a request in UpdatePreview until Shown answers it or the behaviour is deactivated.
    bool _isWaitingForPreview = false;
    Sequence _noPreviewSequence;

    AUTHORED_FIELDS(GalleryScreenItemPreviewManager, Behaviour, tabPreviews, galleryScreenBase, characterRoot,
                    connectorRoot, petRoot, vfx, loadingIndicator);
};

ENUM_NAMES(GalleryScreenItemPreviewManager::PreviewType, Character, Connector, Pet);

}  // namespace Kestro::Gui::Screens::Shop::Previews
