/*
 * Builds the equipped character, connectors or pet under a root and raises Shown. Each ShowAsync
 * compares the equipped skin with the one it last built for, answers at once if they match, and
 * otherwise clears and rebuilds. Characters and pets arrive through a load callback, OnLoaded,
 * while connectors are built inside the call. The remembered type is also how late loads are
 * recognised, so Clear has to reset it.
 */
#include "rewards/previews/item_previews.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/extensions/scene_object_extension.h"
#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "level_world/characters/characters_data.h"
#include "level_world/characters/pets/pets_data.h"
#include "level_world/input_camera/layer_manager.h"
#include "puzzle/hoses/connectors_data.h"
#include "puzzle/hoses/hose_connector_mesh.h"
#include "puzzle/hoses/hose_connector_tweener.h"
#include "ui/core/ui_base_item.h"

namespace Kestro::Gui::Screens::Shop::Previews {

namespace Extension = Modules::General::SceneObjectExtension;

namespace {

constexpr int sortingAboveScreen = 10;

Ref<Services::Skins> Skins() {
    return Services::ServicesHub::Instance()->PlayerDataService()->Skins();
}

// Tweens on the transform are killed before the object goes, so none keeps running on a destroyed
// target. The caller's reference is nulled too, because OnLoaded takes a set one as already built.
void Discard(Ref<SceneObject>& instance) {
    if (!instance) return;
    Tween::KillByTarget(instance->GetTransform());
    Destroy(instance);
    instance = nullptr;
}

}  // namespace

void ItemPreview::PlaceOnUi(const Ref<SceneObject>& instance) const {
    Extension::SetLayerRecursively(instance, Drennick::LayerManager::UiLayer());
    // Without a parent screen only the layer is changed. With one at order 20, the instance sorts
    // at 30.
    if (const auto screen = Root->GetComponentInParent<Modules::UiKit::UiScreen>(true)) {
        Extension::SetSortingLayerRecursively(instance, screen->SortingLayerName(),
                                              screen->SortingOrder() + sortingAboveScreen);
    }
}

void ItemPreview::Shake(const Ref<Transform>& transform) {
    Tween::ShakeScale(transform, transform, Vector3(0.1f), 0.3f, 10, 0, true);
}

void CharacterPreview::ShowAsync() {
    const Services::PlumberSkinType skin = Skins()->PlumberSkin();
    if (_characterPreviewType == skin) return InvokeShown();
    Clear();
    // Stored before the load starts, as OnLoaded accepts only this type, even if the answer comes
    // inside the call.
    _characterPreviewType = skin;
    Root->GetObject()->SetActive(true);
    Services::DataHub::Instance()->Characters()->TryGetCharacterTemplateByTypeAsync(
        skin, {this, [this](Services::PlumberSkinType type, const Ref<Character>& original) {
                   OnLoaded(type, original ? original->GetObject() : nullptr);
               }});
}

void CharacterPreview::OnLoaded(Services::PlumberSkinType type, Ref<SceneObject> original) {
    // A load for a skin that has been left, or a second answer for the one that stands there already.
    if (type != _characterPreviewType || _character || !original) return;
    _character = Instantiate(original, Root);
    PlaceOnUi(_character);
    Shake(_character->GetTransform());
    InvokeShown();
}

void CharacterPreview::Clear() {
    ItemPreview::Clear();
    Discard(_character);
    // The template is released after its instance is discarded and before the reset below, which
    // forgets which one to release.
    if (_characterPreviewType) {
        Services::DataHub::Instance()->Characters()->TryUnloadCharacterTemplateByType(*_characterPreviewType);
    }
    _characterPreviewType.reset();
}

ConnectorsPreview::ConnectorsPreview(Ref<Transform> root) : ItemPreview(std::move(root)) {
    // Taken before the container is added under the root, so the container is not among the
    // children it adopts.
    _rootChilds = Root->Children();
    _container = SceneObject::Create("ConnectorsContainer", Root)->GetTransform();
    _container->SetLocalScale(Vector3(1));
    _container->SetLocalPosition(Vector3(0));
    for (const Ref<Transform>& child : _rootChilds) child->SetParent(_container, true);
}

void ConnectorsPreview::ShowAsync() {
    Root->GetObject()->SetActive(true);
    const Services::ConnectorType skin = Skins()->Connector();
    if (_connectorType == skin) return InvokeShown();
    Clear();
    _connectorType = skin;
    Root->GetObject()->SetActive(true);

    const std::shared_ptr<Drennick::ConnectorsData> data = Services::DataHub::Instance()->Connectors();
    const std::array templates{data->GetMovableTemplateByType(skin), data->GetStaticTemplateByType(skin)};
    // Undoes the last build's centring; the slots hang under the container, so the old shift would
    // enter the new measurement.
    _container->SetLocalPosition(Vector3(0));
    Vector3 centres{0};
    for (std::size_t index = 0; index < templates.size() && index < _rootChilds.size(); ++index) {
        if (!templates[index]) continue;
        const Ref<SceneObject> instance = Instantiate(templates[index], _rootChilds[index]);
        const auto mesh = instance->GetComponentInChildren<Drennick::Pipes::HoseConnectorMesh>(true);
        const float height = mesh ? mesh->ConnectorHeight() : 0;
        const Ref<Transform> transform = instance->GetTransform();
        // With a connector height of 0.5 the rest is y = -1 and the slide starts three lower, at
        // -4.
        const Vector3 rest{0, -2 * height, 0};
        transform->SetLocalPosition(rest + AnimationStartOffset);
        transform->SetLocalRotation(Quaternion(1, 0, 0, 0));
        const auto tweener = instance->GetComponentInChildren<Drennick::Pipes::HoseConnectorTweener>(true);
        const Ref<Transform> marker = tweener ? tweener->GetTransform() : transform;
        centres += Root->InverseTransformPoint(marker->Position());
        Tween::LocalPosition(transform, transform, rest, 0.3f).SetEase(Ease::OutQuad).OnComplete([transform] {
            Tween::PunchScale(transform, transform, {0, 0.1f, 0}, 0.1f, 10, 1);
        });
        PlaceOnUi(instance);
        if (mesh) _connectors.push_back(mesh);
    }
    // Half the summed marker positions is taken off the container's own: markers at x = -1 and 3
    // sum to 2, so it moves by -1 in x.
    _container->SetLocalPosition(_container->LocalPosition() - centres / 2.0f);
    InvokeShown();
}

void ConnectorsPreview::Clear() {
    ItemPreview::Clear();
    _connectorType.reset();
    // The member list is emptied before the destruction begins, and entries that have become null
    // are skipped.
    for (const Ref<Drennick::Pipes::HoseConnectorMesh>& connector : std::exchange(_connectors, {})) {
        if (!connector) continue;
        Ref<SceneObject> object = connector->GetObject();
        Discard(object);
    }
}

// Takes the pets data once, whereas the other previews ask the hub on each build, so the hub must
// have it by now.
PetPreview::PetPreview(Ref<Transform> root)
    : ItemPreview(std::move(root)), _petsData(Services::DataHub::Instance()->Pets()) {}

void PetPreview::ShowAsync() {
    const Services::PetType skin = Skins()->Pet();
    if (_petPreviewType == skin) return InvokeShown();
    // Clear also hides the root, which stays off when no pet is equipped.
    Clear();
    // With no pet there is nothing to wait for.
    if (skin == Services::PetType::None) return InvokeShown();
    _petPreviewType = skin;
    Root->GetObject()->SetActive(true);
    _petsData->TryGetPetTemplateByTypeAsync(skin, {this, &PetPreview::OnLoaded});
}

void PetPreview::OnLoaded(Services::PetType type, Ref<SceneObject> original) {
    // Drops an answer for a pet since replaced or cleared, a repeated answer, and one without a
    // template.
    if (type != _petPreviewType || _pet || !original) return;
    _pet = Instantiate(original, Root);
    PlaceOnUi(_pet);
    // Centred before the shake, which changes the scale and with it the bounds.
    Centre();
    Shake(_pet->GetTransform());
    InvokeShown();
}

void PetPreview::Centre() const {
    const Ref<Animator> animator = _pet->GetTransform()->GetComponentInChildren<Animator>(true);
    // With an animator, only renderers at or below it are measured, so others on the pet do not
    // pull the centre.
    const Ref<Transform> body = animator ? animator->GetTransform() : _pet->GetTransform();
    const std::vector<Ref<Renderer>> renderers = body->GetComponentsInChildren<Renderer>(true);
    if (renderers.empty()) return;
    Bounds box = renderers.front()->GetBounds();
    for (const Ref<Renderer>& renderer : renderers) box.Encapsulate(renderer->GetBounds());
    // A pet at the root's origin whose box centres on (0, 0.4, 0) in root space moves to (0, -0.4,
    // 0).
    _pet->GetTransform()->SetLocalPosition(-Root->InverseTransformPoint(box.center));
}

void PetPreview::Clear() {
    ItemPreview::Clear();
    Discard(_pet);
    if (_petPreviewType) _petsData->TryUnloadCharacterTemplateByType(*_petPreviewType);
    _petPreviewType.reset();
}

}  // namespace Kestro::Gui::Screens::Shop::Previews
