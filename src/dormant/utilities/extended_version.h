#pragma once

#include "engine/engine.h"

namespace Modules::Arbel {

/// A dotted version. Parts compare by number and, between equal numbers, by text: "1.01" is lower than "1.1".
class ExtendedVersion : public Object {
public:
    static constexpr const char* VersionSeparator = ".";

    explicit ExtendedVersion(std::string_view version);
    explicit ExtendedVersion(std::vector<int> versionNumbers);

    const std::string& StringRepresentation() const;
    const std::string& ToString() const { return StringRepresentation(); }

    /// -1, 0 or 1. Null is lower than any version; an object of another type is an `ArgumentError`.
    int CompareTo(const Object* other) const;
    bool Equals(const Object* other) const;
    /// Made from the numbers, so "1.01" gives "1.1".
    ExtendedVersion Clone() const { return ExtendedVersion(intRepresentation); }
    int GetHashCode() const;

private:
    std::vector<int> intRepresentation;
    std::vector<std::string> splitStringRepresentation;  ///< As written.
    mutable std::string stringRepresentation;
};

/// An operand of a comparison: a version, or none.
struct VersionOperand {
    VersionOperand(std::nullptr_t) {}
    VersionOperand(const ExtendedVersion& version) : version(&version) {}
    VersionOperand(const std::optional<ExtendedVersion>& version) : version(version ? &*version : nullptr) {}

    const ExtendedVersion* version = nullptr;
};

bool operator==(VersionOperand v1, VersionOperand v2);
// The operand that is claimed to be the lower one must not be null.
bool operator<(VersionOperand v1, VersionOperand v2);
bool operator<=(VersionOperand v1, VersionOperand v2);
bool operator>(VersionOperand v1, VersionOperand v2);
bool operator>=(VersionOperand v1, VersionOperand v2);

}  // namespace Modules::Arbel
