/*
 * Loads the hub and the assets behind its accessors, each kept after the first load that succeeds.
 */
#include "game_services/data/data_hub.h"

namespace Kestro::Services {

std::shared_ptr<DataHub> DataHub::Instance() {
    auto& instance = Slot<std::shared_ptr<DataHub>>();
    if (!instance) instance = Assets().Load<DataHub>("Data/Data_Hub");
    return instance;
}

std::shared_ptr<Asset> DataHub::Get(const std::string& path, const std::type_info& type, Reader::Accepts accepts) {
    // A null result leaves the entry null, so the next request loads again. The reference survives
    // insertions made during the load, as unordered_map does not move its elements.
    std::shared_ptr<Asset>& asset = loaded[type];
    if (!asset) asset = Assets().Load(path, type, accepts);
    return asset;
}

}  // namespace Kestro::Services
