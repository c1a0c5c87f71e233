#pragma once

#include "game_services/skins/skin_types.h"

class PetsData;

namespace Drennick::Pipes {
class HoseConnectorMesh;
}

namespace Kestro::Gui::Screens::Shop::Previews {

/// The equipped skin of one kind, built under a root of the collection screen.
class ItemPreview : public Object {
public:
    explicit ItemPreview(Ref<Transform> root) : Root(std::move(root)) {}
    virtual ~ItemPreview() = default;

    virtual void Clear() { Root->GetObject()->SetActive(false); }
    /// Raises `Shown` once the skin stands there: inside the call when it is at hand.
    virtual void ShowAsync() { Root->GetObject()->SetActive(true); }
    void InvokeShown() { Shown.Raise(); }

    Ref<Transform> Root;
    Event<> Shown;

protected:
    /// Draws the instance with the screen that holds the root.
    void PlaceOnUi(const Ref<SceneObject>& instance) const;
    /// The pop of a preview that has just arrived.
    static void Shake(const Ref<Transform>& transform);
};

/// The plumber.
class CharacterPreview : public ItemPreview {
public:
    using ItemPreview::ItemPreview;

    void Clear() override;
    void ShowAsync() override;

private:
    void OnLoaded(Services::PlumberSkinType type, Ref<SceneObject> original);

    std::optional<Services::PlumberSkinType> _characterPreviewType;
    Ref<SceneObject> _character;
};

/// The pair of hose connectors: the dragged end and the pipe's inlet.
class ConnectorsPreview : public ItemPreview {
public:
    static constexpr int ConnectorsCount = 2;
    static constexpr Vector3 AnimationStartOffset{0, -3, 0};

    /// The root's children are the slots of the two connectors.
    explicit ConnectorsPreview(Ref<Transform> root);

    void Clear() override;
    void ShowAsync() override;

private:
    std::vector<Ref<Drennick::Pipes::HoseConnectorMesh>> _connectors;
    Ref<Transform> _container;
    std::vector<Ref<Transform>> _rootChilds;
    std::optional<Services::ConnectorType> _connectorType;
};

/// The pet, centred on its root.
class PetPreview : public ItemPreview {
public:
    explicit PetPreview(Ref<Transform> root);

    void Clear() override;
    void ShowAsync() override;

private:
    void OnLoaded(Services::PetType type, Ref<SceneObject> original);
    void Centre() const;

    std::optional<Services::PetType> _petPreviewType;
    Ref<SceneObject> _pet;
    std::shared_ptr<PetsData> _petsData;
};

}  // namespace Kestro::Gui::Screens::Shop::Previews
