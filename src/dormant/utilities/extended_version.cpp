/*
 * Parses, orders, compares and hashes dotted versions. Each version holds two lists of equal
 * length, the numbers and their texts, which both constructors fill in step. Ordering uses both
 * lists, equality and hashing only the texts, and the operators add the handling of null operands.
 */
#include "dormant/utilities/extended_version.h"

#include "dormant/utilities/blank.h"
#include "framework/extensions/string_extension.h"

namespace Modules::Arbel {
namespace {

namespace StringExtension = General::StringExtension;

void RequireNotNegative(int number, std::string_view text, std::string_view parameter) {
    if (number >= 0) return;
    throw OutOfRangeError(fmt::format("Negative version numbers like {0} are not allowed! ({1})", text, parameter));
}

// Subtracts two truth values: greater gives 1 - 0 = 1, less gives 0 - 1 = -1, and equal gives 0.
int Sign(std::strong_ordering order) {
    return (order > 0) - (order < 0);
}

// Only the left operand must be present; a null on the right makes `CompareTo` return 1.
int Compare(VersionOperand v1, VersionOperand v2) {
    if (!v1.version) throw ArgumentNullError("v1");
    return v1.version->CompareTo(v2.version);
}

}  // namespace

ExtendedVersion::ExtendedVersion(std::string_view version) {
    if (IsBlank(version)) throw ArgumentError("Empty version string is not allowed!");
    splitStringRepresentation = StringExtension::Split(version, VersionSeparator);
    // The text is kept beside the number because parsing loses leading zeros: "01" is stored as 1
    // and as "01".
    for (const std::string& part : splitStringRepresentation) {
        const std::optional<int> number = StringExtension::TryParse<int>(part);
        if (!number) throw ArgumentError("Can't parse version " + part + "!");
        RequireNotNegative(*number, part, "subversion");
        intRepresentation.push_back(*number);
    }
}

ExtendedVersion::ExtendedVersion(std::vector<int> versionNumbers) : intRepresentation(std::move(versionNumbers)) {
    if (intRepresentation.empty()) throw ArgumentError("At least one version number must be specified!");
    for (const int number : intRepresentation) {
        // The text is appended inside the call, before the check, which keeps both lists the same
        // length.
        RequireNotNegative(number, splitStringRepresentation.emplace_back(std::to_string(number)), "versionNumbers");
    }
}

const std::string& ExtendedVersion::StringRepresentation() const {
    // Joined on first use and then kept; an empty string marks that this has not happened yet.
    if (stringRepresentation.empty()) {
        stringRepresentation = fmt::to_string(fmt::join(splitStringRepresentation, VersionSeparator));
    }
    return stringRepresentation;
}

int ExtendedVersion::CompareTo(const Object* other) const {
    if (!other) return 1;
    const auto* version = dynamic_cast<const ExtendedVersion*>(other);
    if (!version) throw ArgumentError(fmt::format("Argument must be {0} instance!", "Modules.Arbel.ExtendedVersion"));
    // Only the shared parts are compared here, and length decides afterwards. "1.10" is above
    // "1.9" because 10 > 9, and "1.2" is below "1.2.0" because 2 parts are fewer than 3.
    for (std::size_t i = 0; i < std::min(intRepresentation.size(), version->intRepresentation.size()); ++i) {
        if (const int order = Sign(intRepresentation[i] <=> version->intRepresentation[i])) return order;
        if (const int order = Sign(splitStringRepresentation[i] <=> version->splitStringRepresentation[i]))
            return order;
    }
    return Sign(intRepresentation.size() <=> version->intRepresentation.size());
}

// Comparing texts agrees with `CompareTo` giving 0, so "1.01" and "1.1" are not equal. Null or
// another type gives false, as the cast then yields null.
bool ExtendedVersion::Equals(const Object* other) const {
    const auto* version = dynamic_cast<const ExtendedVersion*>(other);
    return version && splitStringRepresentation == version->splitStringRepresentation;
}

// Uses the same texts as `Equals`, so equal versions hash alike. The order of parts does not
// count: "1.2" and "2.1" collide, which a hash may do. The unsigned sum wraps on overflow.
int ExtendedVersion::GetHashCode() const {
    std::uint32_t sum = 0;
    for (const std::string& part : splitStringRepresentation) sum += std::hash<std::string>()(part);
    return static_cast<int>(sum);
}

// Two nulls are equal, and a null never equals a version.
bool operator==(VersionOperand v1, VersionOperand v2) {
    return v1.version ? v1.version->Equals(v2.version) : !v2.version;
}

bool operator<(VersionOperand v1, VersionOperand v2) {
    return Compare(v1, v2) < 0;
}

bool operator<=(VersionOperand v1, VersionOperand v2) {
    return Compare(v1, v2) <= 0;
}

// Swapping the operands makes `v2` the one that must not be null, here and in `>=`.
bool operator>(VersionOperand v1, VersionOperand v2) {
    return v2 < v1;
}

bool operator>=(VersionOperand v1, VersionOperand v2) {
    return v2 <= v1;
}

}  // namespace Modules::Arbel
