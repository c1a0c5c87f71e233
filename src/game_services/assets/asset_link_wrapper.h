#pragma once

#include "framework/assets/asset_link.h"
#include "game_services/forward.h"

namespace Kestro::Services {

/// How data assets keep a link. In data: the linked path alone, or a record.
struct AssetLinkWrapper {
    AssetLinkWrapper() = default;
    explicit AssetLinkWrapper(const Ref<Object>& asset, bool usePool = true, int preInstantiateCount = 1)
        : link(asset), shouldUsePool(usePool), preInstantiateCount(preInstantiateCount) {}

    void ReadData(const DataValue& data, Reader& reader) {
        if (!data.IsText()) return reader.ReadFields(FieldsOf(*this), data);
        link = General::AssetLink::FromData(data);
    }

    General::AssetLink link;
    bool shouldUsePool = true;
    int preInstantiateCount = 1;

    AUTHORED_RECORD(AssetLinkWrapper, link, shouldUsePool, preInstantiateCount);
};

}  // namespace Kestro::Services
