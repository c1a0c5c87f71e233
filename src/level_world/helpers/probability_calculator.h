#pragma once

#include "level_world/helpers/weight_providers.h"

namespace Kestro::HelperClasses::ProbabilityCalc {

/// A source of uniform draws.
class IRandom {
public:
    virtual ~IRandom() = default;
    /// Between 0 and `maxValue`.
    virtual float NextFloat(float maxValue) = 0;
};

/// Draws from a generator of the caller's, which must outlive it.
class FrameworkRandomImpl : public IRandom {
public:
    explicit FrameworkRandomImpl(RandomSource& random) : random(random) {}
    float NextFloat(float maxValue) override { return random.Value() * maxValue; }

private:
    RandomSource& random;
};

/// Draws from the game's one random source.
class EngineRandomImpl : public IRandom {
public:
    float NextFloat(float maxValue) override { return Random::Range(0.0f, maxValue); }
};

/// Picks an index with a chance in proportion to its weight; -1 when no weight is above 0.
class ProbabilityCalculator {
public:
    static IRandom& DefaultRandom() { return Slot<EngineRandomImpl>(); }
    static void EnsureNonNullRandom(IRandom*& random) { random = random ? random : &DefaultRandom(); }

    /// A lone weight gives 0 without a draw; more need `random`.
    static int GetChoiceIndexWithWeights(const IWeightProvider* weights, IRandom* random = nullptr);

    static int GetChoiceIndexWithWeights(IRandom* random, std::span<const float> weights) {
        return Choose(FloatArrayWeightProvider(weights), random);
    }
    static int GetChoiceIndexWithWeights(const std::vector<int>& weights, IRandom* random = nullptr) {
        return Choose(IntListWeightProvider(weights), random);
    }
    template <std::derived_from<IWeight> T>
    static int GetChoiceIndexWithWeights(const std::vector<T>& weights, IRandom* random = nullptr) {
        return Choose(WeightListWeightProvider<T>(weights), random);
    }
    template <class T, std::invocable<const T&> Function>
    static int GetChoiceIndexWithWeights(const std::vector<T>& items, Function weightsFunc, IRandom* random = nullptr) {
        return Choose(FuncWeightProvider<T>(items, weightsFunc), random);
    }

private:
    static int Choose(const IWeightProvider& weights, IRandom* random);
};

}  // namespace Kestro::HelperClasses::ProbabilityCalc
