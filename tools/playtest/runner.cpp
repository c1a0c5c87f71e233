/*
 * Reads a script line by line and carries out each command through a table of verbs. Run parses,
 * Execute checks the verb and its argument count and starts the game when it is first needed, and
 * the verb then drives the player or prints a line of data. Recorded solutions come back through
 * Execute, limited to a few verbs. Failures travel as exceptions up to Run, which reports the line
 * with a view of the game and returns the failing exit code. Events are counted from the journal,
 * and each one satisfies a condition once.
 */
#include "playtest/runner.h"

#include <fstream>
#include <istream>

#include "platform/journal.h"
#include "platform/phone.h"
#include "playtest/game_view.h"
#include "playtest/monkey.h"
#include "playtest/patience.h"
#include "playtest/stage.h"
#include "playtest/targets.h"

namespace Playtest {

namespace {

constexpr double defaultDragTime = 0.5;
// Leaves out "solve" and "botch", so a recording cannot start another recording.
constexpr std::array recordedVerbs = {"wait", "until", "tap", "press", "move", "release", "drag"};

// Flushed line by line, so that a program reading a pipe gets each answer at once and nothing is
// left in the buffer when "kill" ends the process by _Exit.
void Print(const DataValue& line) {
    fmt::print("{}\n", line.Dump());
    std::fflush(stdout);
}

void SetOnline(bool isOnline) {
    using enum Platform::NetworkReachability;
    Platform::Phone::Get().SetReachability(isOnline ? ViaLocalAreaNetwork : NotReachable);
}

}  // namespace

// The monkey has a random source of its own, so its draws do not shift those of the game. The
// complement gives it a different seed from the game's.
Runner::Runner(const App::Options& options)
    : content(options.content), game(options), player(surface, options.draw), monkeyChance(~options.seed) {
    const std::optional<DateTime> launchTime = DateTime::ParseIso(options.clock);
    if (!launchTime) throw ArgumentError("--clock: expected YYYY-MM-DDTHH:MM:SS, not \"" + options.clock + "\"");
    Slot<WallClock>().Set(*launchTime);
    Random::Seed(options.seed);
    Runtime& runtime = Runtime::Current();
    // Counts events at the end of each frame, whether or not a condition is waiting for one.
    runtime.Phase(FramePhase::EndOfFrame).Add(&runtime, [this] { FollowJournal(); });
}

std::map<std::string, Runner::Verb> Runner::MakeVerbs() {
    using C = const Command&;
    // Places are looked up when the verb runs, not when the table is made. A drag finds both of
    // its ends before the finger goes down. The handlers outlive this function, so they take a
    // copy of this helper.
    const auto place = [](C c, std::size_t index) { return Locate(c.Argument(index)); };
    return {
        {"wait", {1, 1, [this](C c) { player.Wait(c.Seconds(0)); }}},
        {"until", {2, 2, [this](C c) { player.Until(Condition(c.Argument(0), c.Argument(1))); }}},
        {"never", {3, 3, [this](C c) { player.Never(Condition(c.Argument(0), c.Argument(1)), c.Seconds(2)); }}},
        {"tap", {1, 1, [=, this](C c) { player.Tap(place(c, 0)); }}},
        {"press", {1, 1, [=, this](C c) { player.Press(place(c, 0)); }}},
        {"move", {1, 2, [=, this](C c) { player.Move(place(c, 0), c.Seconds(1)); }}},
        {"release", {0, 0, [this](C) { player.Release(); }}},
        {"drag", {2, 3, [=, this](C c) { player.Drag(place(c, 0), place(c, 1), c.Seconds(2, defaultDragTime)); }}},
        {"solve", {0, 0, [this](C) { PlayRecorded("solve"); }}},
        {"botch", {0, 0, [this](C) { PlayRecorded("botch"); }}},
        {"play", {1, 1, [this](C c) { Play(c); }}},
        {"monkey", {1, 1, [this](C c) { PlayLikeAMonkey(player, monkeyChance, c.Seconds(0)); }}},
        {"background", {0, 0, [this](C) { player.SetInBackground(true); }}},
        {"foreground", {0, 0, [this](C) { player.SetInBackground(false); }}},
        {"offline", {0, 0, [](C) { SetOnline(false); }}},
        {"online", {0, 0, [](C) { SetOnline(true); }}},
        {"skip-clock", {1, 1, [](C c) { Slot<WallClock>().Skip(TimeSpan::FromSeconds(c.Number(0))); }}},
        {"look", {0, 0, [](C) { Print(Look()); }}},
        {"stats", {0, 0, [this](C) { Print(player.TakeStats()); }}},
        {"drawn", {0, 0, [this](C) { Print(player.TallyFrame()); }}},
        {"shot", {1, 1, [this](C c) { player.Shoot(c.Argument(0)); }}},
        {"show", {1, 3, [this](C c) { Show(c); }}},
        {"kill", {0, 0, [](C) { std::_Exit(App::ExitSuccess); }}},
    };
}

int Runner::Run(std::istream& script) {
    std::string line;
    int lineNumber = 0;
    try {
        // Counted before reading, so the number is right for the command that fails. An error
        // while quitting is reported one past the last line: 4 for a script of 3.
        for (; ++lineNumber, std::getline(script, line);) {
            if (const std::optional<Command> command = Command::Parse(line)) Execute(*command);
        }
        // Reached only when every command succeeded; a failed script returns without quitting.
        // Handlers that run at the quit can throw too, hence another look at the count.
        Runtime::Current().Quit();
        if (Runtime::Current().ExceptionCount() > 0) throw ScriptError("the frame loop caught an exception");
        return App::ExitSuccess;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: line {}: {}: {}\n{}\n", lineNumber, line, error.what(), Look().Dump());
        return App::ExitScriptFailed;
    }
}

void Runner::Execute(const Command& command) {
    const auto verb = verbs.find(command.Name());
    if (verb == verbs.end()) throw ScriptError("unknown command");
    const std::size_t count = command.ArgumentCount();
    // Checked before the game starts, so a wrong count fails without booting it.
    if (count < verb->second.fewestArguments || count > verb->second.mostArguments)
        throw ScriptError("wrong number of arguments");
    // The first command other than "show" starts the game. The name is tested first, so "show"
    // finds the flag untouched and sets it itself, and later commands then leave the game
    // unstarted.
    if (command.Name() != "show" && !std::exchange(hasStarted, true)) game.Start();
    verb->second.run(command);
}

void Runner::Show(const Command& command) {
    if (std::exchange(hasStarted, true)) throw ScriptError("it can only be the first command");
    const std::size_t count = command.ArgumentCount();
    const std::optional<Vector2> center = count > 2 ? ParsePoint(command.Argument(2)) : std::nullopt;
    // An empty center means either that no point was given or that it was malformed; the count
    // tells them apart.
    if (count > 2 && !center) throw ScriptError("expected X,Y");
    ShowTemplate(command.Argument(0), count > 1 ? std::optional<float>(command.Number(1)) : std::nullopt, center);
    player.Step();
}

// Picks the test once, so an unknown kind throws before any frame runs. The tests copy their name
// because they outlive the arguments. An unset screen or state equals no name. All but "event"
// only look; that one uses up an event whenever it succeeds.
std::function<bool()> Runner::Condition(const std::string& kind, const std::string& name) {
    if (kind == "screen") return [=] { return ViewGame().screen == name; };
    if (kind == "state") return [=] { return ViewGame().state == name; };
    if (kind == "popup") return [=] { return std::ranges::count(ViewGame().popups, name) > 0; };
    if (kind == "target") return [=] { return FindTarget(name).has_value(); };
    if (kind == "event") return [=, this] { return ConsumeEvent(name); };
    throw ScriptError("expected state, screen, popup, event or target");
}

void Runner::PlayRecorded(const std::string& kind) {
    // Read once, so the same recording goes on even if the segment changes while it plays. Outside
    // a segment the path is empty and fails the prefix test.
    const std::string segment = ViewGame().segmentPath;
    constexpr std::string_view templates = "Templates/";
    if (!segment.starts_with(templates)) throw ScriptError("no segment is in play");
    // For "solve", "Templates/Levels/7" becomes "Solutions/Levels/7.solve.txt".
    const std::string file = "Solutions/" + segment.substr(templates.size()) + "." + kind + ".txt";
    std::ifstream touches(content / file);
    if (!touches) throw ScriptError("there is no " + file);

    std::string line;
    for (int lineNumber = 1; std::getline(touches, line); ++lineNumber) {
        const std::optional<Command> command = Command::Parse(line);
        if (!command) continue;
        if (std::ranges::count(recordedVerbs, command->Name()) == 0)
            throw ScriptError(fmt::format("{} line {}: only touches and waits can be recorded", file, lineNumber));
        try {
            Execute(*command);
        } catch (const ScriptError& error) {
            // Adds the recording's own line, since Run knows only the line of the script that
            // asked for it. Other kinds of exception pass through as they are.
            throw ScriptError(fmt::format("{} line {}: {}", file, lineNumber, error.what()));
        }
    }
}

void Runner::Play(const Command& command) {
    const double levels = command.Number(0);
    // 2 and 2.0 are accepted, 1.5 and -1 are not. 0 plays up to the first segment that is ready
    // for touch.
    if (levels < 0 || levels != std::floor(levels)) throw ScriptError("expected a whole number of levels");
    PlayPatiently(player, static_cast<int>(levels), [this] { PlayRecorded("solve"); });
}

bool Runner::ConsumeEvent(const std::string& name) {
    // Picks up events reported since the last end of frame, as a condition is tested between
    // frames too.
    FollowJournal();
    // With 2 reported and 1 consumed this succeeds once and then fails until a third comes. An
    // event from before the wait began counts as well, if nothing has consumed it. Names not seen
    // yet start at 0 on both sides.
    if (reportedEvents[name] <= consumedEvents[name]) return false;
    ++consumedEvents[name];
    return true;
}

void Runner::FollowJournal() {
    for (const Platform::JournalEntry& entry : Platform::Journal::Get().Follow(followedEntries)) {
        const DataValue name = entry.Detail("name");
        // The type is tested before the text is taken, so an event whose name is not text is
        // passed over.
        if (entry.service == "metrics" && entry.call == "event" && name.IsText()) ++reportedEvents[name.AsText()];
    }
}

}  // namespace Playtest
