/*
 * Forwards messages to registered objects, converts times, wraps text in rich text tags and reads
 * values out of boxed maps. The forwarding functions look their object up at each call instead of
 * keeping it, so a replaced object is picked up at once. Formatting runs in two steps: a text
 * description is parsed into a parameter map, and the second `FormatString` applies that map.
 * `FindOrReport` is the shared lookup behind `ExtractNumber` and the header's `Extract`.
 */
#include "analytics/utilities/extensions_base.h"

#include "framework/extensions/color_extension.h"
#include "framework/extensions/string_extension.h"

namespace Ombrik::ExtensionsBase {
namespace {

namespace StringExtension = Modules::General::StringExtension;
using StringExtension::LowerCase;
using StringExtension::Split;

const DateTime epochStart = DateTime::UnixEpoch();

// Frame -1 matches no real frame, so the first call of `CurrentTime` reads the clock.
struct FrameTime {
    int frame = -1;
    double seconds = 0;
};

}  // namespace

// An object that is registered but calls itself empty counts as absent.
bool Exists(StaticType staticType) {
    const Ref<IStatic> object = Instance(staticType);
    return object && !object->IsEmpty();
}

void Event(StaticType staticType, Message message, const MessageParameters& parameters) {
    if (Exists(staticType)) Instance(staticType).As<ISender>()->Event(message, parameters);
}

void Reaction(StaticType staticType, Message message, const MessageParameters& parameters) {
    if (Exists(staticType)) Instance(staticType).As<ISubscriber>()->Reaction(message, parameters);
}

void AddSubscriber(StaticType staticType, const Ref<ISubscriber>& subscriber) {
    if (Exists(staticType)) Instance(staticType).As<ISender>()->AddSubscriber(subscriber);
}

void RemoveSubscriber(StaticType staticType, const Ref<ISubscriber>& subscriber) {
    if (Exists(staticType)) Instance(staticType).As<ISender>()->RemoveSubscriber(subscriber);
}

DateTime ToDateTime(double seconds) {
    return (epochStart + TimeSpan::FromSeconds(seconds)).ToLocalTime();
}

// Subtracts the UTC epoch, so `date` is expected in UTC, as `CurrentTime` passes it. One minute
// and a half past the epoch gives 90.
double GetTimestamp(DateTime date) {
    return (date - epochStart).TotalSeconds();
}

double CurrentTime() {
    FrameTime& cache = Slot<FrameTime>();
    // The clock is read at the first call in a frame, and that number is handed back until the
    // frame count changes.
    if (cache.frame != Time::FrameCount()) cache = {Time::FrameCount(), GetTimestamp(DateTime::UtcNow())};
    return cache.seconds;
}

std::string GetTimeString(DateTime date) {
    return fmt::format("{:02}:{:02}:{:02}", date.Hour(), date.Minute(), date.Second());
}

std::string Color(const std::string& text, Engine::Color color) {
    return Color(text, Modules::General::ColorExtension::ToHex(color));
}

std::string Color(const std::string& text, const std::string& color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string FormatString(const std::string& text, const std::string& format) {
    const OrderedMap<std::string, TextParameter> known{
        {"color", TextParameter::Color}, {"size", TextParameter::Size}, {"style", TextParameter::Style}};
    OrderedMap<TextParameter, std::string> parameters;
    for (const std::string& entry : Split(format, ";")) {
        const std::vector<std::string> pair = Split(entry, ":");
        // In "color:red;size:20;bold" the last entry has no colon, so it splits into one piece and
        // is skipped. A name missing from `known` is dropped as well, without a log line.
        if (pair.size() < 2) continue;
        if (const TextParameter* parameter = known.Find(LowerCase(pair[0]))) parameters.Set(*parameter, pair[1]);
    }
    return FormatString(text, parameters);
}

// Wraps from the inside out in a fixed order, whatever the order in the map. With color red, size
// 20 and style "b,i", the color tag sits next to the text, then size, then b, and i ends up
// outermost.
std::string FormatString(const std::string& text, const OrderedMap<TextParameter, std::string>& parameters) {
    std::string result = text;
    if (const std::string* color = parameters.Find(TextParameter::Color)) result = Color(result, *color);
    if (const std::string* size = parameters.Find(TextParameter::Size)) {
        result = fmt::format("<size={}>{}</size>", *size, result);
    }
    for (const std::string& style : Split(parameters.GetOr(TextParameter::Style), ",")) {
        // An empty entry, as between the commas of "b,,i", would otherwise make a tag without a
        // name.
        if (!style.empty()) result = fmt::format("<{0}>{1}</{0}>", style, result);
    }
    return result;
}

// `missingMapLevel` applies to a null map only; a missing key is a warning for every caller. The
// result belongs to the map, so don't keep it past a change to the map.
const BoxedValue* FindOrReport(const BoxedMap* dictionary, const std::string& key, LogLevel missingMapLevel) {
    if (!dictionary) {
        Log::Write(missingMapLevel, fmt::format("Dictionary is null! '{}'", key));
        return nullptr;
    }
    const BoxedValue* value = dictionary->Find(key);
    if (!value) Log::Warning(fmt::format("Key was not found '{}'", key));
    return value;
}

double ExtractNumber(const BoxedMap* dictionary, const std::string& key) {
    const BoxedValue* value = FindOrReport(dictionary, key, LogLevel::Error);
    if (!value) return 0;
    const DataValue data = value->ToData();
    // Numbers held as text count too: "2.5" gives 2.5, while "abc" gives 0. A returned 0 can thus
    // be a real zero, a miss or a value of another kind.
    if (data.IsText()) return StringExtension::TryParse<double>(data.AsText()).value_or(0);
    return data.IsNumber() ? data.AsDouble() : 0;
}

std::int64_t ParseEnumValue(const EnumTable& table, const std::string& text) {
    for (std::size_t i = 0; i < table.names.size(); ++i) {
        if (LowerCase(std::string(table.names[i])) == LowerCase(text)) return table.values[i];
    }
    // Tried only after the names, and not checked against the table: "42" gives 42 even if no name
    // has that value.
    if (const auto number = StringExtension::TryParse<std::int64_t>(text)) return *number;
    throw ArgumentError(fmt::format("'{}' is no {}", text, table.typeName));
}

void SetGlobalScale(const Ref<Transform>& transform, Vector3 scale, Vector3 extraScale) {
    const Matrix4 toLocal = transform->WorldToLocal();
    // The column lengths of the world-to-local matrix carry the inverse of the world scale. At a
    // uniform world scale of 2 each is 0.5, so a `scale` of 3 gives a local scale of 1.5.
    const Vector3 diagonal{glm::length(toLocal[0]), glm::length(toLocal[1]), glm::length(toLocal[2])};
    transform->SetLocalScale(diagonal * extraScale * scale);
}

}  // namespace Ombrik::ExtensionsBase
