#pragma once

#include "framework/assets/asset_link.h"

namespace Engine {
class Sprite;
}

namespace Kestro::Gui {


/// What a prize pool knows of a prize.
class IPrizeInfo {
public:
    virtual ~IPrizeInfo() = default;

    virtual const std::string& Id() const = 0;
    virtual std::shared_ptr<Sprite> Icon() const = 0;
    virtual Ref<SceneObject> PreviewObject() const = 0;
};

/// A prize that is an id alone.
class SimplePrizeInfo : public IPrizeInfo {
public:
    SimplePrizeInfo(std::string id = {}) : id(std::move(id)) {}

    const std::string& Id() const override { return id; }
    std::shared_ptr<Sprite> Icon() const override { return nullptr; }
    Ref<SceneObject> PreviewObject() const override { return nullptr; }

    std::string id;

    AUTHORED_RECORD(SimplePrizeInfo, id);
};

/// A prize with links to its icon and its preview.
class PrizeInfo : public SimplePrizeInfo {
public:
    using SimplePrizeInfo::SimplePrizeInfo;

    Modules::General::AssetLink icon;
    Modules::General::AssetLink previewTemplate;

    AUTHORED_FIELDS(PrizeInfo, SimplePrizeInfo, icon, previewTemplate);
};

}  // namespace Kestro::Gui
