/*
 * Gives out one shared T, kept in a slot and loaded through a data source registered in the active
 * service's hub. Instance and Close are opposites: one finds or creates the source, the other
 * takes it out of the hub, saves and empties the slot.
 */
#pragma once

#include "dormant/storage/storage_service.h"

namespace Modules::Arbel::Storage {

/// A model of which there is one, loaded on first use through the active host's storage service.
template <class T>
class DataModelSingleton : public DataModel {
public:
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T>& instance = Slot<Shared>().instance;
        if (instance) return instance;
        const DataSourcePtr source = FindOrAddSource(ActiveStorageService());
        source->Load();
        return instance = source->GetDataModel<T>();
    }

    /// The next `Instance` loads afresh, through a new source.
    void Close() override {
        // Removing the source from the hub can drop its last owner, yet DataModel::Close below
        // still saves through it, so a reference is held until the end.
        DataSourcePtr keepAlive;
        if (const Ref<IDataSource> source = DataSource()) {
            const std::shared_ptr<IDataSourceHub> hub = ActiveStorageService().DataSources();
            keepAlive = hub->GetDataSource(source->Identifier());
            hub->Remove(*source);
        }
        DataModel::Close();
        // Comes last, since the slot keeps this model alive while the source lets go of it; no
        // member may be used afterwards.
        Slot<Shared>().instance = nullptr;
    }

private:
    struct Shared {
        std::shared_ptr<T> instance;
    };

    static DataSourcePtr FindOrAddSource(IStorageService& service) {
        const std::string identifier = DataSourceUtilities::GetIdentifierFromType<T>();
        DataSourcePtr source = DataSourceHubExtensions::GetDataSource<T>(*service.DataSources(), identifier);
        if (source) return source;
        source = service.DataSourceFactory()->CreateDefaultDataSource(DataType::Of<T>(), identifier);
        service.DataSources()->Add(source);
        return source;
    }
};

}  // namespace Modules::Arbel::Storage
