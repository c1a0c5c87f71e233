#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace Modules::UiKit::Builder {

class BuilderFreeLookTarget;
class DecorItem;

enum class DecorObjectStatus { None = 0, Incomplete = 1, Complete = 2, Locked = 3 };

/// A cluster of small pieces that the player completes one at a time.
class DecorObject : public Behaviour {
public:
    void Initialize(const std::string& id);

    const std::shared_ptr<Sprite>& Icon() const { return icon; }
    const std::string& LocationId() const { return locationId; }
    DecorObjectStatus Status() const { return status; }
    const std::vector<Ref<DecorItem>>& DecorItems();
    int ItemCount() { return static_cast<int>(DecorItems().size()); }
    int ItemCompletedCount();
    bool IsObjectCompleted() { return !NextItem(); }
    Ref<BuilderFreeLookTarget> Target() const;

    void UpdateStatus();
    /// Shows the complete pieces and hides the others.
    void UpdateDecorItems();

    // These act on the first piece that is not complete, if there is one.
    void PreviewItem();
    void ClosePreviewItem();
    /// Completes it; `placement` is that of the video which paid for it.
    void OpenItem(const std::optional<std::string>& placement);

private:
    bool IsCompleted(const Ref<DecorItem>& item) const;
    Ref<DecorItem> NextItem();

    std::shared_ptr<Sprite> icon;
    std::vector<Ref<DecorItem>> decorItems;
    DecorObjectStatus status = DecorObjectStatus::None;
    std::string locationId;

    AUTHORED_FIELDS(DecorObject, Behaviour, icon);
};

/// Marks a collider that widens a decor object's touch area.
class CustomColliderExtensionForDecor : public Component {
    AUTHORED_FIELDS(CustomColliderExtensionForDecor, Component);
};

}  // namespace Modules::UiKit::Builder
