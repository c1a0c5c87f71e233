/*
 * Keeps one integer score for a level's result. Holders of the interface can read and clear it,
 * while setting it takes the concrete class. Nothing here works the score out.
 */
#pragma once

#include "game_services/levels/level_service.h"
#include "game_services/player/currency_service.h"

namespace Kestro::Services {

/// The score of a level's result.
class IResultService {
public:
    virtual ~IResultService() = default;
    virtual int OriginalScore() const = 0;
    virtual void Reset() = 0;
};

class ResultService : public Object, public IResultService {
public:
    // Equals the top grade in LevelMistakesController, which is written there as a plain 3, so the
    // two have to change together.
    static constexpr int MaxStars = 3;

    ResultService(Ref<LevelService> levelService, Ref<ICurrencyService> currencyService, const Ref<IGameEventService>&,
                  Ref<IPlayerDataService> playerDataService)
        : levelService(std::move(levelService)),
          currencyService(std::move(currencyService)),
          playerDataService(std::move(playerDataService)) {}

    int OriginalScore() const override { return originalScore; }
    void SetOriginalScore(int value) { originalScore = value; }
    void Reset() override { originalScore = 0; }

private:
    Ref<LevelService> levelService;
    Ref<ICurrencyService> currencyService;
    Ref<IPlayerDataService> playerDataService;
    int originalScore = 0;
};

}  // namespace Kestro::Services
