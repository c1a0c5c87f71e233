#pragma once

#include "analytics/registry/static_container.h"

namespace Ombrik {

enum class TextParameter { Color = 0, Size = 1, Style = 2 };

namespace ExtensionsBase {

// Registry shortcuts. Those that forward do nothing while the id has no object.

inline Ref<IStatic> Instance(StaticType staticType) {
    return StaticContainer::Get(staticType);
}
template <class T>
Ref<T> Instance(StaticType staticType) {
    return StaticContainer::Get<T>(staticType);
}
bool Exists(StaticType staticType);
void Event(StaticType staticType, Message message, const MessageParameters& parameters = {});
void Reaction(StaticType staticType, Message message, const MessageParameters& parameters = {});
void AddSubscriber(StaticType staticType, const Ref<ISubscriber>& subscriber);
void RemoveSubscriber(StaticType staticType, const Ref<ISubscriber>& subscriber);

// Time, in seconds since 1970 began in UTC.

/// In local time.
DateTime ToDateTime(double seconds);
double GetTimestamp(DateTime date);
/// The same throughout a frame.
double CurrentTime();
/// "09:05:07".
std::string GetTimeString(DateTime date);

// Rich text.

inline bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}
std::string Color(const std::string& text, Engine::Color color);
std::string Color(const std::string& text, const std::string& color);
/// `format` is like "color:red;size:20;style:b,i".
std::string FormatString(const std::string& text, const std::string& format);
std::string FormatString(const std::string& text, const OrderedMap<TextParameter, std::string>& parameters);

// Maps and parameter lists. A miss is logged, and gives 0 or the default.

double ExtractNumber(const BoxedMap* dictionary, const std::string& key);

/// Null, after a line in the log, when the map or the key is missing.
const BoxedValue* FindOrReport(const BoxedMap* dictionary, const std::string& key, LogLevel missingMapLevel);
/// By name in any case, or by number. Throws `ArgumentError` for anything else.
std::int64_t ParseEnumValue(const EnumTable& table, const std::string& text);

template <class T>
T Extract(const BoxedMap* dictionary, const std::string& key, T defaultValue = {}) {
    const BoxedValue* value = FindOrReport(dictionary, key, LogLevel::Warning);
    if (!value) return defaultValue;
    if constexpr (NamedEnum<T>) {
        return static_cast<T>(ParseEnumValue(DescribeEnum(T{}), value->ToString()));
    } else {
        if (const T* held = value->As<T>()) return *held;
        Log::Warning(fmt::format("Can't convert '{}' to format '{}', it '{}'", key, TypeName<T>(), value->HeldTypeName()));
        return defaultValue;
    }
}

/// The parameter that is the `index`th `T` among them; for a class with virtual methods, also through a `Ref<Object>`.
template <class T>
const T* Get(const MessageParameters& parameters, int index = 0) {
    for (const std::any& parameter : parameters) {
        const T* value = std::any_cast<T>(&parameter);
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* object = std::any_cast<Ref<Object>>(&parameter)) value = object->As<T>().Get();
        }
        if (value && index-- == 0) return value;
    }
    return nullptr;
}

// Transforms.

inline Vector2 XZ(Vector3 vector) {
    return {vector.x, vector.z};
}
/// Divides `scale` by the transform's present world scale, and makes that its local scale.
void SetGlobalScale(const Ref<Transform>& transform, Vector3 scale, Vector3 extraScale = Vector3(1));

}  // namespace ExtensionsBase
}  // namespace Ombrik
