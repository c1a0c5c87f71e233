#pragma once

#include <fmt/format.h>

#include "engine/core/data_value.h"
#include "engine/ui/localization/localization.h"

namespace Engine {

/// A value that a localised string shows in place of "{name}", and follows.
class LocalizedVariable {
public:
    virtual ~LocalizedVariable() = default;
    virtual std::string ToText() const = 0;

    Event<> Changed;
};

template <class T>
class VariableOf : public LocalizedVariable {
public:
    explicit VariableOf(T value = {}) : value(std::move(value)) {}

    const T& Value() const { return value; }
    void SetValue(const T& newValue) {
        if (std::exchange(value, newValue) != newValue) Changed.Raise();
    }
    std::string ToText() const override { return fmt::to_string(value); }

private:
    T value;
};

using IntVariable = VariableOf<int>;

/// A reference to an entry of a string table, with its variables. In data: "key", or "Table/key".
struct LocalizedString {
    static LocalizedString FromData(const DataValue& data);

    bool IsEmpty() const { return key.empty(); }
    /// The text in the selected language with the variables filled in. A missing entry is logged, and gives the key.
    std::string Resolve() const;

    std::string key;
    std::string table = Localization::defaultTable;
    OrderedMap<std::string, std::shared_ptr<LocalizedVariable>> variables{};
};

}  // namespace Engine
