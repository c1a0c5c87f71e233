#pragma once

#include "game_services/assets/asset_link_wrapper.h"
#include "game_services/skins/skin_types.h"

namespace Drennick {

/// The templates of the connector skins: one for a hose's free end, one for an inlet.
class ConnectorsData : public Asset {
public:
    using ConnectorType = Kestro::Services::ConnectorType;

    /// A skin that is not listed is logged, and gives nothing.
    Ref<SceneObject> GetMovableTemplateByType(ConnectorType type) { return TemplateOf(connectorsMovable, type); }
    Ref<SceneObject> GetStaticTemplateByType(ConnectorType type) { return TemplateOf(connectorsStatic, type); }

private:
    using Table = OrderedMap<ConnectorType, Kestro::Services::AssetLinkWrapper>;

    static Ref<SceneObject> TemplateOf(Table& table, ConnectorType type);

    Table connectorsMovable;
    Table connectorsStatic;

    AUTHORED_FIELDS(ConnectorsData, Asset, connectorsMovable, connectorsStatic);
};

}  // namespace Drennick
