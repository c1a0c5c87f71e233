#pragma once

#include <span>

#include "engine/engine.h"

namespace Kestro::HelperClasses::ProbabilityCalc {

/// Something that knows its own weight.
class IWeight {
public:
    virtual ~IWeight() = default;
    virtual float GetWeight() const = 0;
};

/// A value with a weight, for data.
template <class T>
struct WeightedValue : IWeight {
    float GetWeight() const override { return static_cast<float>(weight); }

    T value{};
    int weight = 0;

    AUTHORED_RECORD(WeightedValue, value, weight);
};

/// Weights by index. A provider looks at its source and does not copy it.
class IWeightProvider {
public:
    virtual ~IWeightProvider() = default;
    virtual int Count() const = 0;
    virtual float GetWeightAtIdx(int idx) const = 0;
};

/// Weighs the items of a list by a function.
template <class T>
class FuncWeightProvider : public IWeightProvider {
public:
    FuncWeightProvider(std::span<const T> list, std::function<float(const T&)> weightsFunc)
        : list(list), weightsFunc(std::move(weightsFunc)) {}

    int Count() const override { return static_cast<int>(list.size()); }
    float GetWeightAtIdx(int idx) const override {
        if (idx < 0 || idx >= Count()) throw OutOfRangeError("idx");
        return weightsFunc(list[idx]);
    }

private:
    std::span<const T> list;
    std::function<float(const T&)> weightsFunc;
};

/// Floats that are their own weights.
struct FloatArrayWeightProvider : FuncWeightProvider<float> {
    explicit FloatArrayWeightProvider(std::span<const float> array) : FuncWeightProvider(array, std::identity()) {}
};

/// Integers that are their own weights.
struct IntListWeightProvider : FuncWeightProvider<int> {
    explicit IntListWeightProvider(std::span<const int> list) : FuncWeightProvider(list, std::identity()) {}
};

/// Items that are asked for their weights.
template <std::derived_from<IWeight> T>
struct WeightListWeightProvider : FuncWeightProvider<T> {
    explicit WeightListWeightProvider(std::span<const T> list) : FuncWeightProvider<T>(list, &T::GetWeight) {}
};

}  // namespace Kestro::HelperClasses::ProbabilityCalc
