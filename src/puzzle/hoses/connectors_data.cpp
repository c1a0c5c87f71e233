/*
 * Looks a connector skin up in one of two tables and turns its asset link into a template.
 */
#include "puzzle/hoses/connectors_data.h"

namespace Drennick {

Ref<SceneObject> ConnectorsData::TemplateOf(Table& table, ConnectorType type) {
    if (Kestro::Services::AssetLinkWrapper* wrapper = table.Find(type)) return wrapper->link.GetAsset<SceneObject>();
    Log::Error("No connector template for the skin " + EnumName(type));
    return nullptr;
}

}  // namespace Drennick
