/*
 * Shows the equipped skin for the open gallery tab and covers slow loads with a fading indicator.
 * Tab and selection events lead to UpdatePreview, which asks one preview to show itself; its Shown
 * event comes back to OnPreviewShown, at once or later. _isWaitingForPreview and
 * _noPreviewSequence carry the state between the two. The subscriptions last from OnActivated to
 * OnDeactivated.
 */
#include "rewards/previews/gallery_screen_item_preview_manager.h"


namespace Kestro::Gui::Screens::Shop::Previews {

namespace {

constexpr float indicatorDelay = 0.1f;
constexpr float indicatorFadeTime = 0.2f;

}  // namespace

void GalleryScreenItemPreviewManager::OnCreated() {
    _characterPreview = std::make_unique<CharacterPreview>(characterRoot);
    _connectorsPreview = std::make_unique<ConnectorsPreview>(connectorRoot);
    _petPreview = std::make_unique<PetPreview>(petRoot);
}

void GalleryScreenItemPreviewManager::OnActivated() {
    for (ItemPreview* preview :
         {static_cast<ItemPreview*>(_characterPreview.get()), static_cast<ItemPreview*>(_connectorsPreview.get()),
          static_cast<ItemPreview*>(_petPreview.get())}) {
        preview->Shown.Add(this, &GalleryScreenItemPreviewManager::OnPreviewShown);
    }
    galleryScreenBase->ItemSelected.Add(this, &GalleryScreenItemPreviewManager::OnItemSelected);
    galleryScreenBase->TabChanged.Add(this, &GalleryScreenItemPreviewManager::OnTabChanged);
    // The screen may have opened its tab before this subscribed; at -1 there is no tab to show
    // yet.
    if (galleryScreenBase->CurrentTabIndex() != -1) OnTabChanged();
}

void GalleryScreenItemPreviewManager::OnDeactivated() {
    for (ItemPreview* preview :
         {static_cast<ItemPreview*>(_characterPreview.get()), static_cast<ItemPreview*>(_connectorsPreview.get()),
          static_cast<ItemPreview*>(_petPreview.get())}) {
        preview->Shown.RemoveAll(this);
    }
    galleryScreenBase->ItemSelected.RemoveAll(this);
    galleryScreenBase->TabChanged.RemoveAll(this);
    // Without this reset, coming back to the same tab would return early in OnTabChanged and leave
    // the cleared previews empty.
    _currentPreviewType.reset();
    _isWaitingForPreview = false;
    HideAllPreviews();
    vfx->Stop();
    loadingIndicator->GetObject()->SetActive(false);
}

void GalleryScreenItemPreviewManager::OnTabChanged() {
    // at() throws when the tab has no entry in tabPreviews.
    const PreviewType kind = tabPreviews.at(static_cast<std::size_t>(galleryScreenBase->CurrentTabIndex()));
    if (kind == _currentPreviewType) return;
    _currentPreviewType = kind;
    HideAllPreviews();
    UpdatePreview();
}

// The arguments are ignored: ShowAsync reads the equipped skin itself, so a new choice must
// already be stored when the event is raised.
void GalleryScreenItemPreviewManager::OnItemSelected(const std::string&, const RewardPtr&) {
    UpdatePreview();
}

void GalleryScreenItemPreviewManager::HideAllPreviews() {
    _characterPreview->Clear();
    _petPreview->Clear();
    _connectorsPreview->Clear();
}

ItemPreview* GalleryScreenItemPreviewManager::PreviewOf(PreviewType type) const {
    if (type == PreviewType::Character) return _characterPreview.get();
    if (type == PreviewType::Connector) return _connectorsPreview.get();
    return _petPreview.get();
}

void GalleryScreenItemPreviewManager::UpdatePreview() {
    // Set before ShowAsync, since Shown may be raised inside that call and clear the flag; then no
    // indicator is scheduled.
    _isWaitingForPreview = true;
    if (_currentPreviewType) PreviewOf(*_currentPreviewType)->ShowAsync();
    if (!_isWaitingForPreview || _noPreviewSequence.IsActive()) return;
    _noPreviewSequence = Tween::NewSequence(this);
    // The indicator is switched on after 0.1 s and fully opaque at 0.3 s, so a quick load does not
    // make it flicker.
    _noPreviewSequence.AppendInterval(indicatorDelay)
        .AppendCallback([this] {
            vfx->Stop();
            loadingIndicator->SetAlpha(0);
            loadingIndicator->GetObject()->SetActive(true);
        })
        .Append(Tween::Fade(this, loadingIndicator, 1, indicatorFadeTime));
}

void GalleryScreenItemPreviewManager::OnPreviewShown() {
    _isWaitingForPreview = false;
    // A sequence left running would switch the indicator on over the finished preview.
    if (_noPreviewSequence.IsActive()) _noPreviewSequence.Kill();
    vfx->Play();
    loadingIndicator->GetObject()->SetActive(false);
}

}  // namespace Kestro::Gui::Screens::Shop::Previews
