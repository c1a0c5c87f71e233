#pragma once

#include "dormant/serialization/data_serializers.h"

namespace Modules::Arbel::Storage {

using Serialization::DataType;

class IDataSource;

/// The base of everything that is stored. Its authored fields are what is kept.
class DataModel : public Object {
public:
    /// The source that loaded it.
    Ref<IDataSource> DataSource() const { return dataSource; }

    bool Save();
    /// Saves, and has the source forget this model.
    virtual void Close();

    /// Runs before the model is attached to its source.
    virtual void OnAfterLoad() {}
    virtual void OnBeforeSave() {}

private:
    friend class DataSource;

    Ref<IDataSource> dataSource;
};

namespace DataSourceUtilities {

/// The name without its namespaces; "Pair`2" for a template of two parameters.
std::string GetIdentifierFromType(const std::type_info& type);
inline std::string GetPathFromIdentifier(const std::string& identifier) {
    return identifier + ".dat";
}
/// Null for null; an `InvalidCastError` for an object of another class.
std::shared_ptr<DataModel> ConvertToDataModel(const std::shared_ptr<Object>& data, const DataType& type);

template <class T>
std::string GetIdentifierFromType() {
    return GetIdentifierFromType(typeid(T));
}

template <class T>
std::shared_ptr<T> ConvertToDataModel(const std::shared_ptr<Object>& data) {
    return std::static_pointer_cast<T>(ConvertToDataModel(data, DataType::Of<T>()));
}

}  // namespace DataSourceUtilities

/// The one place where one model is kept.
class IDataSource {
public:
    virtual ~IDataSource() = default;

    virtual const std::string& Identifier() const = 0;
    /// Null unless it is loaded.
    virtual std::shared_ptr<DataModel> GetDataModel() const = 0;
    virtual const DataType& DataModelType() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsExists() = 0;
    /// At most once until it is closed. With nothing readable stored, the model is a new one.
    virtual void Load() = 0;
    virtual bool Save() = 0;
    /// Leaves the model loaded.
    virtual void Delete() = 0;
    virtual void Close(bool save) = 0;

    template <class T>
    std::shared_ptr<T> GetDataModel() const {
        return DataSourceUtilities::ConvertToDataModel<T>(GetDataModel());
    }
};

class DataSource : public Object, public IDataSource {
public:
    using IDataSource::GetDataModel;
    using SerializerPtr = std::shared_ptr<Serialization::ISerializer>;

    /// An empty identifier becomes the type's.
    DataSource(const DataType& type, const std::string& identifier);

    const std::string& Identifier() const final { return identifier; }
    std::shared_ptr<DataModel> GetDataModel() const final { return dataModel; }
    const DataType& DataModelType() const final { return type; }
    bool IsLoaded() const final { return dataModel != nullptr; }
    void Load() final;
    bool Save() final;
    void Close(bool save) final;

protected:
    virtual std::shared_ptr<Object> LoadDataModel() = 0;
    virtual bool SaveDataModel(const DataModel& model) = 0;

    /// What has been read as a model that belongs to no source.
    std::shared_ptr<DataModel> Detached(const std::shared_ptr<Object>& data) const;

    // False, with nothing done, for a serializer that takes neither streams nor texts. Streams prefer the first kind,
    // texts the second.
    bool TrySerialize(const SerializerPtr& serializer, const DataModel& model, Io::Stream& stream) const;
    bool TrySerialize(const SerializerPtr& serializer, const DataModel& model, std::string& text) const;
    bool TryDeserialize(const SerializerPtr& serializer, Io::Stream& stream, std::shared_ptr<Object>& data) const;
    bool TryDeserialize(const SerializerPtr& serializer, const std::string& text, std::shared_ptr<Object>& data) const;

    static void LogUnsupported(const SerializerPtr& serializer, const char* message = "Unsupported serializer type: ");
    /// Inside a `catch`: logs the message, then the caught error.
    static void LogFailure(const std::string& message);

private:
    DataType type;
    std::string identifier;
    std::shared_ptr<DataModel> dataModel;
};

}  // namespace Modules::Arbel::Storage
