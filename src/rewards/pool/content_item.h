/*
 * Describes a collectible as the catalogue and the rewards see it, and implements one whose
 * pictures and model sit behind asset links. The linked item keeps the id, the premium flag and
 * the links but leaves the display name open, so it stays abstract until a subclass supplies one.
 */
#pragma once

#include "framework/assets/asset_link.h"

namespace Engine {
class Sprite;
}

namespace Kestro::Gui {


using SpriteCallback = Callback<std::shared_ptr<Sprite>>;

/// One collectible of the catalogue.
class IContentItem {
public:
    virtual ~IContentItem() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual bool IsPremium() const = 0;
    virtual std::shared_ptr<Sprite> GetIcon() = 0;
    virtual void GetIconAsync(SpriteCallback callback) = 0;
    virtual std::shared_ptr<Sprite> GetInactiveIcon() = 0;
    /// A template.
    virtual Ref<SceneObject> GetPreviewObject() = 0;
    // Lets go of the loaded assets only; the item itself stays in the catalogue with its id and
    // links.
    virtual void Unload() = 0;
};

/// An item whose pictures and model are loaded on demand.
class LinkedContentItem : public Object, public IContentItem {
public:
    const std::string& Id() const override { return id; }
    bool IsPremium() const override { return isPremium; }
    // This and the next two hand out the link itself, so a caller's changes to it reach the item.
    Modules::General::AssetLink& Icon() { return icon; }
    Modules::General::AssetLink& InactiveIcon() { return inactiveIcon; }
    Modules::General::AssetLink& PreviewObject() { return previewObject; }

    std::shared_ptr<Sprite> GetIcon() override;
    void GetIconAsync(SpriteCallback callback) override;
    std::shared_ptr<Sprite> GetInactiveIcon() override;
    Ref<SceneObject> GetPreviewObject() override;
    void Unload() override;

private:
    // The key that the catalogue searches by; where two items share it, the first one listed is
    // found.
    std::string id;
    bool isPremium = false;
    Modules::General::AssetLink icon;
    Modules::General::AssetLink inactiveIcon;
    Modules::General::AssetLink previewObject;

    AUTHORED_FIELDS(LinkedContentItem, void, id, isPremium, icon, inactiveIcon, previewObject);
};

/// The plain item.
class ContentItem : public LinkedContentItem {
public:
    const std::string& DisplayName() const override { return displayName; }

private:
    std::string displayName;

    AUTHORED_FIELDS(ContentItem, LinkedContentItem, displayName);
};

}  // namespace Kestro::Gui
