/*
 * Reads random ranges and colour choices from particle data.
 */
#include "engine/particles/particle.h"

namespace Engine {

RandomRange RandomRange::FromData(const DataValue& data) {
    const Vector2 ends = Decode<Vector2>(data);
    return {ends.x, ends.y};
}

ColorChoice ColorChoice::FromData(const DataValue& data) {
    if (!data.IsList()) return {{Decode<Color>(data)}};
    if (data.AsList().empty()) throw FormatError("expected a colour");
    // A list that starts with a number is one colour's channels; otherwise each item is a colour.
    if (data.AsList().front().IsNumber()) return {{Decode<Color>(data)}};
    return {Decode<std::vector<Color>>(data)};
}

}  // namespace Engine
