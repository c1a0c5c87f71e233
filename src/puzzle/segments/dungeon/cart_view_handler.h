#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {

/// The look of a cart's load: the coin heap, one decoration lying in it, and the money that rises from it.
class CartViewHandler : public Behaviour {
public:
    /// Raises the heap and the decoration, and shows the money made so far when it reaches a round sum.
    void UpdateFillPercent(float fillPercent);

private:
    void OnCreated() override;
    void SetHeight(const Ref<Transform>& part, float share) const;
    void CheckAnnouncer(float fillPercent);
    void ShowAnnouncer(int amount);

    Ref<Transform> coinsImageTransform;
    std::vector<Ref<Transform>> specialObjectsVariants;
    Ref<Transform> announcerRoot;
    float minCoinsTransformPosition = 0;  ///< Local y of the heap when empty.
    float maxCoinsTransformPosition = 0;  ///< And when full.
    float announcerFlightAngle = 45;      ///< Half the fan that announcers fly in, in degrees.
    float flightRadius = 2;
    float flightDuration = 0.35f;
    float fadeDelay = 1;
    float fadeDuration = 0.4f;
    float lastShownMoneyAnnouncer = 0;
    Ref<Transform> specialObjectsTransform;

    AUTHORED_FIELDS(CartViewHandler, Behaviour, coinsImageTransform, specialObjectsVariants, announcerRoot,
                    minCoinsTransformPosition, maxCoinsTransformPosition, announcerFlightAngle, flightRadius,
                    flightDuration, fadeDelay, fadeDuration);
};

}  // namespace Drennick::Pipes
