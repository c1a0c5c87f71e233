/*
 * Keeps the registered sources twice, in a list for adding order and in a map for lookup by
 * identifier, and runs bulk actions over them. Add, Remove and Clear change both together, and the
 * code relies on the two holding the same sources.
 */
#include "dormant/storage/data_source_hub.h"

namespace Modules::Arbel::Storage {

DataSourcePtr IDataSourceHub::operator[](const std::string& identifier) const {
    if (DataSourcePtr source = GetDataSource(identifier)) return source;
    throw KeyNotFoundError("There is no data source '" + identifier + "'.");
}

void IDataSourceHub::CopyTo(std::span<DataSourcePtr> array, int index) const {
    std::ranges::copy(Sources(), Io::CheckedRange(array, index, Count()).begin());
}

void DataSourceHub::Add(DataSourcePtr source) {
    if (!source) throw ArgumentNullError("source");
    // emplace leaves the map alone when the identifier is taken, so the throw comes before either
    // container has changed. The pointer is moved only afterwards, as the message still needs it.
    if (!byIdentifier.emplace(source->Identifier(), source).second) {
        throw ArgumentError("There is a data source '" + source->Identifier() + "' already.");
    }
    sources.push_back(std::move(source));
}

void DataSourceHub::Clear() {
    sources.clear();
    byIdentifier.clear();
}

bool DataSourceHub::Remove(const std::string& identifier) {
    // Fetched before the map entry goes, since the list is searched by pointer. For an unknown
    // identifier it is null, which Add keeps out of the list, so nothing is erased and the result
    // is false.
    const DataSourcePtr source = GetDataSource(identifier);
    byIdentifier.erase(identifier);
    return std::erase(sources, source) > 0;
}

DataSourcePtr DataSourceHub::GetDataSource(const std::string& identifier) const {
    return Contains(identifier) ? byIdentifier.at(identifier) : nullptr;
}

void DataSourceHub::SaveAll() {
    // The bool that Save returns is discarded here; just exceptions reach the AggregateError.
    EnumerateSafety("SaveAll", &IDataSource::Save);
}

void DataSourceHub::CloseAll(bool save) {
    EnumerateSafety("CloseAll", [save](IDataSource& source) { source.Close(save); });
}

void DataSourceHub::DeleteAll() {
    EnumerateSafety("DeleteAll", &IDataSource::Delete);
}

void DataSourceHub::EnumerateSafety(const std::string& methodName,
                                    const std::function<void(IDataSource&)>& action) const {
    ErrorList errors;
    // Sources() returns a copy, so an action may add or remove sources during the loop.
    for (const DataSourcePtr& source : Sources()) Collecting(errors, [&] { action(*source); });
    if (errors.empty()) return;
    throw AggregateError(std::move(errors), "One or more exceptions occurred in method '" + methodName + "'.");
}

DataSourcePtr DataSourceHubExtensions::GetDataSource(const IDataSourceHub& hub, const std::string& identifier,
                                                     const DataType& type) {
    DataSourcePtr source = hub.GetDataSource(identifier);
    // The class of the source does not matter; what has to match is the type of the model it
    // keeps.
    if (!source || source->DataModelType() == type) return source;
    const std::string sourceType =
        fmt::format("{}<{}>", QualifiedTypeName(typeid(*source)), QualifiedTypeName(*source->DataModelType().info));
    throw InvalidCastError(fmt::format("Unable to reinterpret a data source of type {0} as data source of type {1}",
                                       sourceType, QualifiedTypeName(*type.info)));
}

}  // namespace Modules::Arbel::Storage
