/*
 * Turns date-times, curves and key frames into `DataValue` trees and back. Both lookup functions
 * at the end go through one template, which asks three shared converters in turn whether they take
 * the given C++ type or "__type" name. Values travel as `std::any`, so a caller must pass exactly
 * the type that the chosen converter casts to. The curve converter hands its keys to a key frame
 * converter of its own.
 */
#include "framework/serialization/json_converters.h"

namespace Modules::General {
namespace {

/// Knows a converter's type and its name in JSON.
template <class T>
class ConverterOf : public JSONCustomConverter {
public:
    explicit ConverterOf(std::string_view name) : name(name) {}

    bool IsCanBeDeserialized(std::string_view typeName) const override { return typeName == name; }
    bool IsCanBeDeserialized(const std::type_info& type) const override { return type == typeid(T); }

protected:
    // A view, not a copy, so the text must outlive the converter; the constructors below pass
    // string literals, which last as long as the program.
    std::string_view name;
};

/// Writes the UTC time to the second, and reads it as local time.
class JSONDateTimeConverter : public ConverterOf<DateTime> {
public:
    JSONDateTimeConverter() : ConverterOf("DateTime") {}

    DataValue Serialize(const std::any& value) const override {
        const DateTime utc = std::any_cast<DateTime>(value).ToUniversalTime();
        // The remainder of the ticks is the part below a second, so 12:30:45.678 is written as
        // 12:30:45.
        return DataValue::Map{{"__type", name},
                              {"iso", (utc - TimeSpan{utc.Ticks() % TimeSpan::ticksPerSecond}).ToIso()}};
    }

    std::any Deserialize(const DataValue::Map& value) const override {
        const std::string& iso = value.At("iso").AsText();
        const std::optional<DateTime> time = DateTime::ParseIso(iso);
        if (!time) throw FormatError(fmt::format("'{}' is not a date and time.", iso));
        // Only a time that was parsed as UTC is shifted; one of another kind is returned as it
        // stands.
        return time->Kind() == DateTimeKind::Utc ? time->ToLocalTime() : *time;
    }
};

/// Our curves have no weighted tangents: the weights are written as 0 and not read.
class JSONKeyFrameConverter : public ConverterOf<Keyframe> {
public:
    JSONKeyFrameConverter() : ConverterOf("Keyframe") {}

    DataValue Serialize(const std::any& value) const override {
        const auto key = std::any_cast<Keyframe>(value);
        // Has no "__type" member, so reading it back needs the C++ type, or the curve around it,
        // to choose this converter.
        return DataValue::Map{{"inTangent", key.inTangent},
                              {"outTangent", key.outTangent},
                              {"inWeight", 0},
                              {"outWeight", 0},
                              {"weightedMode", 0},
                              {"time", key.time},
                              {"value", key.value}};
    }

    std::any Deserialize(const DataValue::Map& value) const override {
        return Keyframe{value.At("time").AsFloat(), value.At("value").AsFloat(), value.At("inTangent").AsFloat(),
                        value.At("outTangent").AsFloat()};
    }
};

/// Writes a curve as its key frames.
class JSONAnimationCurveConverter : public ConverterOf<Curve> {
public:
    JSONAnimationCurveConverter() : ConverterOf("AnimationCurve") {}

    DataValue Serialize(const std::any& value) const override {
        DataValue::List keys;
        // The cast to a reference reads the curve inside the `any` instead of copying it.
        for (const Keyframe& key : std::any_cast<const Curve&>(value).Keys()) keys.push_back(keyFrames.Serialize(key));
        return DataValue::Map{{"__type", name}, {"keys", std::move(keys)}};
    }

    std::any Deserialize(const DataValue::Map& value) const override {
        std::vector<Keyframe> keys;
        for (const DataValue& key : value.At("keys").AsList()) {
            keys.push_back(std::any_cast<Keyframe>(keyFrames.Deserialize(key.AsMap())));
        }
        return Curve(std::move(keys));
    }

private:
    JSONKeyFrameConverter keyFrames;
};

template <class Type>
const JSONCustomConverter* FindConverter(const Type& type) {
    // Built on the first call and kept until the program ends, so callers may keep the returned
    // pointer and must not delete it.
    static const JSONDateTimeConverter dateTime;
    static const JSONAnimationCurveConverter curve;
    static const JSONKeyFrameConverter keyFrame;
    // The order does not affect the result, since no two of these share a type or a name.
    for (const auto* converter : std::array<const JSONCustomConverter*, 3>{&dateTime, &curve, &keyFrame}) {
        if (converter->IsCanBeDeserialized(type)) return converter;
    }
    return nullptr;
}

}  // namespace

const JSONCustomConverter* JsonConverters(const std::type_info& type) {
    return FindConverter(type);
}

const JSONCustomConverter* JsonConvertersString(std::string_view typeName) {
    return FindConverter(typeName);
}

}  // namespace Modules::General
