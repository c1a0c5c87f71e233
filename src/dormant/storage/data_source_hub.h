#pragma once

#include "dormant/storage/data_source.h"

namespace Modules::Arbel::Storage {

using DataSourcePtr = std::shared_ptr<IDataSource>;

/// Data sources by identifier. What is done to all of them reaches every one, and then throws one `AggregateError`.
class IDataSourceHub {
public:
    virtual ~IDataSourceHub() = default;

    virtual int Count() const = 0;
    /// An identifier that is taken is an `ArgumentError`.
    virtual void Add(DataSourcePtr source) = 0;
    virtual void Clear() = 0;
    /// In adding order.
    virtual std::vector<DataSourcePtr> Sources() const = 0;
    virtual bool Contains(const std::string& identifier) const = 0;
    virtual bool Remove(const std::string& identifier) = 0;
    /// Null when there is none.
    virtual DataSourcePtr GetDataSource(const std::string& identifier) const = 0;
    virtual void SaveAll() = 0;
    virtual void CloseAll(bool save) = 0;
    virtual void DeleteAll() = 0;

    bool IsReadOnly() const { return false; }
    /// These two mean that very object.
    bool Contains(const IDataSource& source) const { return GetDataSource(source.Identifier()).get() == &source; }
    bool Remove(const IDataSource& source) { return Contains(source) && Remove(std::string(source.Identifier())); }
    /// Throws `KeyNotFoundError`.
    DataSourcePtr operator[](const std::string& identifier) const;
    void CopyTo(std::span<DataSourcePtr> array, int index) const;
};

class DataSourceHub : public IDataSourceHub {
public:
    using IDataSourceHub::Contains;
    using IDataSourceHub::Remove;

    int Count() const override { return static_cast<int>(sources.size()); }
    void Add(DataSourcePtr source) override;
    void Clear() override;
    std::vector<DataSourcePtr> Sources() const override { return sources; }
    bool Contains(const std::string& identifier) const override { return byIdentifier.contains(identifier); }
    bool Remove(const std::string& identifier) override;
    DataSourcePtr GetDataSource(const std::string& identifier) const override;
    void SaveAll() override;
    void CloseAll(bool save) override;
    void DeleteAll() override;

private:
    void EnumerateSafety(const std::string& methodName, const std::function<void(IDataSource&)>& action) const;

    std::vector<DataSourcePtr> sources;
    std::unordered_map<std::string, DataSourcePtr> byIdentifier;
};

namespace DataSourceHubExtensions {

/// Null when there is none; an `InvalidCastError` when it keeps another class of model.
DataSourcePtr GetDataSource(const IDataSourceHub& hub, const std::string& identifier, const DataType& type);

template <class T>
DataSourcePtr GetDataSource(const IDataSourceHub& hub,
                            const std::string& identifier = DataSourceUtilities::GetIdentifierFromType<T>()) {
    return GetDataSource(hub, identifier, DataType::Of<T>());
}

}  // namespace DataSourceHubExtensions
}  // namespace Modules::Arbel::Storage
