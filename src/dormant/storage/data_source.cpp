/*
 * Carries a stored model through loading, attachment to its source, saving and closing. DataSource
 * fixes the sequence and the hooks around it, while derived classes supply LoadDataModel and
 * SaveDataModel; the Try functions help them put a model through either kind of serializer. A
 * model points back to its source, so its own Save and Close take the same path.
 */
#include "dormant/storage/data_source.h"

namespace Modules::Arbel::Storage {
namespace {

using Serialization::IStreamSerializer;
using Serialization::IStringSerializer;

const IStreamSerializer* StreamForm(const DataSource::SerializerPtr& serializer) {
    return dynamic_cast<const IStreamSerializer*>(serializer.get());
}

const IStringSerializer* TextForm(const DataSource::SerializerPtr& serializer) {
    return dynamic_cast<const IStringSerializer*>(serializer.get());
}

// Counts the commas directly inside the outermost brackets, plus one. In "Pair<int, Map<int,
// int>>" the first comma is at depth 1 and the second at depth 2, so the result is 2.
int CountTemplateArguments(std::string_view name) {
    int count = 1;
    int depth = 0;
    for (const char letter : name) {
        depth += (letter == '<') - (letter == '>');
        count += letter == ',' && depth == 1;
    }
    return count;
}

}  // namespace

bool DataModel::Save() {
    return dataSource && dataSource->Save();
}

void DataModel::Close() {
    if (dataSource) dataSource->Close(true);
}

// A name without brackets is returned as it is. Otherwise the argument types are dropped and just
// their number stays, so Pair<int, int> and Pair<int, bool> share one identifier.
std::string DataSourceUtilities::GetIdentifierFromType(const std::type_info& type) {
    const std::string name = TypeName(type);
    const std::size_t arguments = name.find('<');
    if (arguments == std::string::npos) return name;
    return fmt::format("{}`{}", name.substr(0, arguments), CountTemplateArguments(name));
}

std::shared_ptr<DataModel> DataSourceUtilities::ConvertToDataModel(const std::shared_ptr<Object>& data,
                                                                   const DataType& type) {
    const auto model = std::dynamic_pointer_cast<DataModel>(data);
    // The cast gives null both for null data and for an object that is no DataModel; testing data
    // first lets null through and sends the second case to the throw.
    if (!data || (model && type.accepts(data.get()))) return model;
    throw InvalidCastError(fmt::format("The type if data '{0}' doesn't match expected type of data model '{1}'",
                                       QualifiedTypeName(typeid(*data)), QualifiedTypeName(*type.info)));
}

DataSource::DataSource(const DataType& type, const std::string& identifier)
    : type(type),
      identifier(identifier.empty() ? DataSourceUtilities::GetIdentifierFromType(*type.info) : identifier) {}

void DataSource::Load() {
    if (dataModel) return;
    const std::shared_ptr<Object> data = LoadDataModel();
    // An exception from the conversion or from OnAfterLoad comes before the member is set, so the
    // source stays unloaded and a later Load tries again.
    dataModel = Detached(data ? data : type.create());
    dataModel->dataSource = this;
}

bool DataSource::Save() {
    // The local copy keeps the model alive even if OnBeforeSave closes this source.
    const std::shared_ptr<DataModel> model = dataModel;
    if (!model) return false;
    model->OnBeforeSave();
    return SaveDataModel(*model);
}

// A false result from Save does not stop the closing, but an exception from it does and leaves the
// model loaded.
void DataSource::Close(bool save) {
    if (dataModel && save) Save();
    dataModel = nullptr;
}

std::shared_ptr<DataModel> DataSource::Detached(const std::shared_ptr<Object>& data) const {
    std::shared_ptr<DataModel> model = DataSourceUtilities::ConvertToDataModel(data, type);
    if (model) model->OnAfterLoad();
    return model;
}

bool DataSource::TrySerialize(const SerializerPtr& serializer, const DataModel& model, Io::Stream& stream) const {
    if (const auto* form = StreamForm(serializer)) {
        form->Serialize(stream, {model, type});
        return true;
    }
    const auto* form = TextForm(serializer);
    if (form) Serialization::WriteAll(stream, form->Serialize({model, type}));
    return form != nullptr;
}

bool DataSource::TrySerialize(const SerializerPtr& serializer, const DataModel& model, std::string& text) const {
    if (const auto* form = TextForm(serializer)) {
        text = form->Serialize({model, type});
        return true;
    }
    const auto* form = StreamForm(serializer);
    if (form) text = Serialization::SerializeToBase64(*form, {model, type});
    return form != nullptr;
}

bool DataSource::TryDeserialize(const SerializerPtr& serializer, Io::Stream& stream,
                                std::shared_ptr<Object>& data) const {
    if (const auto* form = StreamForm(serializer)) {
        data = form->Deserialize(stream, type);
        return true;
    }
    const auto* form = TextForm(serializer);
    if (form) data = form->Deserialize(Serialization::ReadText(stream), type);
    return form != nullptr;
}

// Picks the form in the same order as the text TrySerialize. With the order reversed, plain text
// written by a serializer of both kinds would be taken for base64.
bool DataSource::TryDeserialize(const SerializerPtr& serializer, const std::string& text,
                                std::shared_ptr<Object>& data) const {
    if (const auto* form = TextForm(serializer)) {
        data = form->Deserialize(text, type);
        return true;
    }
    const auto* form = StreamForm(serializer);
    if (form) data = Serialization::DeserializeFromBase64(*form, text, type);
    return form != nullptr;
}

void DataSource::LogUnsupported(const SerializerPtr& serializer, const char* message) {
    Log::Error(message + QualifiedTypeName(typeid(*serializer)));
}

void DataSource::LogFailure(const std::string& message) {
    Log::Error(message);
    LogException(std::current_exception());
}

}  // namespace Modules::Arbel::Storage
