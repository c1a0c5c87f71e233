/*
 * Picks an index by laying the weights end to end and finding the stretch in which a draw from 0
 * to their total falls. The weights are read twice, so a provider must give the same values both
 * times.
 */
#include "level_world/helpers/probability_calculator.h"

namespace Kestro::HelperClasses::ProbabilityCalc {

int ProbabilityCalculator::Choose(const IWeightProvider& weights, IRandom* random) {
    EnsureNonNullRandom(random);
    return GetChoiceIndexWithWeights(&weights, random);
}

int ProbabilityCalculator::GetChoiceIndexWithWeights(const IWeightProvider* weights, IRandom* random) {
    if (!weights) throw ArgumentNullError("weights");
    const int count = weights->Count();
    if (count == 0) throw OutOfRangeError("weights: Length is zero");
    if (count == 1) return 0;
    if (!random) throw ArgumentNullError("random");

    float total = 0;
    for (int i = 0; i < count; ++i) total += weights->GetWeightAtIdx(i);
    const float draw = random->NextFloat(total);

    float lower = 0;
    for (int i = 0; i < count; ++i) {
        const float weight = weights->GetWeightAtIdx(i);
        // With weights 1, 0 and 3, a draw of 1 gives index 0 and 2.5 gives index 2; index 1 has an
        // empty stretch.
        const float upper = lower + weight;
        // No interval holds its own lower end, so a draw of 0 goes to the first weight that counts.
        if (draw == 0 ? weight > 0 : draw > lower && draw <= upper) return i;
        lower = upper;
    }
    return -1;
}

}  // namespace Kestro::HelperClasses::ProbabilityCalc
