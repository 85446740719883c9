#pragma once
// The monkey: from one seed, random user input on the shipped application, headless, with the
// invariants checked after every event.
//
// A run is a series of sessions, each a fresh launch on its own seed derived from the run's seed.
// A session's events are taps on random clips that can take input (a finger's tap at the centre of
// what the clip draws, made only where that clip or a child of it is on top), taps, presses, moves,
// releases and drags at random points, waits from one tick to a minute, changes of the scripted
// HTTP answer, and at one random moment in some sessions the move to the legend screen (as the
// runner's `legend`). Every event is also written as a line of a scenario script, so a failing
// session can be replayed with cardbelt-run as well as by its seed.
//
// After every event: no failure escaped; no error line shows a crash-class fault; nothing called
// into a dropped clip; live clips, playing channels and pointer handlers stay under their bounds;
// no event takes seconds; the shared record and the Kamen Riser unit's own record hold only values
// the application gives them; the weapon's secondary card, filled by the session with a marker,
// keeps it until the weapon is taken away and is empty then; the legend driver's flags agree with
// its frames and both its doors; the ridebook weapon's mode agrees with the runs its clips last played;
// a touch panel's row is always a prefix of its correct row, its crests take input exactly when they
// may, and its unit's base and slot have none once the panel is open. While a panel is on show, some
// events sweep one press over its crests (by path, as the runner's press and move take them). At the
// end of a session, stopping all sound leaves no channel, and an idle minute after it starts none.
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace monkey {

struct Options {
    uint64_t seed = 1;
    int64_t events = 20000;
    int maxLiveClips = 3000;  // far above what the main screen holds
    // Far above the longest chain's stacked loops. Crest taps on a transformed touch panel stop
    // nothing, so sweeps at one instant stack their short chains: 71 were seen on seed 5.
    int maxChannels = 160;
    int maxHandlers = 1500;   // pointer handlers on the live tree, far above what the screens bind
    double maxEventSeconds = 5;  // wall-clock time of one event (a wait of a minute included): no hang
    std::ostream* progress = nullptr;  // a line per session when given
    bool keepScript = false;           // give a passing session's script too (replays)
};

struct Report {
    int64_t events = 0;
    int sessions = 0;
    double seconds = 0;           // wall-clock time of the run
    int64_t virtualMs = 0;        // virtual time run through, all sessions
    int peakLiveClips = 0;
    int peakChannels = 0;
    int peakHandlers = 0;
    double slowestEventSeconds = 0;
    std::set<std::string> soundsHeard;   // every sound that played, for a view of how far the monkey got
    std::set<std::string> cardsLoaded;   // every card name the shared record held
    std::set<std::string> beltsShown;    // every value of riderMember.henshinBelt
    std::set<std::string> unitsFitted;   // every value of riderMember.unitName
    std::set<std::string> riserCards;    // every card name the Kamen Riser unit's own record held
    std::set<std::string> weaponStates;  // the weapons' modes and charge met ("ridebook sword mode"...)
    std::set<std::string> panelsReached; // every touch panel shown, and "<panel> transformed" once it was
    std::map<std::string, int64_t> errors;  // error lines by message (numbers shown as N), with counts
    std::map<std::string, std::string> firstSeen;  // by message: the session, event and command that first gave it

    // Empty when every invariant held; else what broke, and where to replay it.
    std::string failure;
    uint64_t sessionSeed = 0;
    int64_t sessionEvent = 0;      // the event of the session after which the check failed, from 1
    std::string script;            // the failing session as a scenario script, up to that event
    std::vector<std::string> tail; // the session's last event-log lines

    [[nodiscard]] double eventsPerSecond() const { return seconds > 0 ? static_cast<double>(events) / seconds : 0; }
};

// Runs the monkey; stops at the first broken invariant.
Report run(const Options& options);

// Runs one session by its seed, for at most `events` events (a failing session's replay).
Report replaySession(uint64_t sessionSeed, int64_t events, const Options& options = {});

// True when an error line's message shows a fault of the code rather than a failure the
// application means to drop (a failed lookup, a missing child): a standard library failure, a
// broken runtime rule, a frame that does not exist.
bool crashClass(const std::string& message);

// Writes the report for a person: figures, error lines, and on failure the seed and the script.
void print(const Report& report, std::ostream& out);

}  // namespace monkey
