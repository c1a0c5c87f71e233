#pragma once

#include "app/game.h"
#include "playtest/command.h"
#include "playtest/player.h"

namespace Playtest {

/// Plays one launch of the game by a script.
class Runner {
public:
    explicit Runner(const App::Options& options);

    /// Gives the exit status.
    int Run(std::istream& script);

private:
    struct Verb {
        std::size_t fewestArguments;
        std::size_t mostArguments;
        std::function<void(const Command&)> run;
    };

    std::map<std::string, Verb> MakeVerbs();
    void Execute(const Command& command);
    void Show(const Command& command);
    /// What `until` waits for and `never` watches for.
    std::function<bool()> Condition(const std::string& kind, const std::string& name);
    void Play(const Command& command);
    /// Plays the touches recorded for the segment in play: "solve" or "botch".
    void PlayRecorded(const std::string& kind);
    bool ConsumeEvent(const std::string& name);
    /// Counts the `metrics` events of the journal's new entries; runs every frame, so that none is missed.
    void FollowJournal();

    std::filesystem::path content;
    std::optional<Platform::GlSurface> surface;
    App::Game game;
    Player player;
    RandomSource monkeyChance;
    std::map<std::string, Verb> verbs = MakeVerbs();
    std::size_t followedEntries = 0;
    std::map<std::string, int> reportedEvents;
    std::map<std::string, int> consumedEvents;
    bool hasStarted = false;
};

}  // namespace Playtest
