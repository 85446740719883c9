/*
 * Builds each message into one printable line under a mutex, then passes it to the sink if one is
 * set, otherwise to standard error.
 */
#include "diagnostics.h"

#include <iostream>
#include <mutex>
#include <utility>

#include "errors.h"
#include "printable.h"

namespace platform::diagnostics {

namespace {
struct State {
    std::mutex mutex;
    std::string program = "cardbelt";
    Sink sink;
};
State& state() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static State s;
    return s;
}
}  // namespace

void setProgram(std::string name) {
    std::lock_guard lock(state().mutex);
    state().program = std::move(name);
}

const std::string& program() { return state().program; }

void say(std::string_view message) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::string line = s.program + ": " + printable(message);
    if (s.sink) {
        // Runs with the mutex held, so a sink must not call say, setSink or setProgram.
        s.sink(line);
        return;
    }
    std::cerr << line << '\n';
    std::cerr.flush();
}

void say(const std::exception& failure) { say(messageOf(failure)); }

void setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

}  // namespace platform::diagnostics
