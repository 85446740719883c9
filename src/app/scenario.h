#pragma once
// Scenario scripts for the headless runner: one command a line, '#' starts a comment.
//   tap <path> | tapat <x> <y> | press|move|release <x> <y> | press|move|release <path>
//   wait <ms> | http ok|fail [<delayMs>] | legend | dump <path> | key escape
// A path is a dot-separated list of instance names below the root ("#N" picks the child at
// index N); "." or nothing is the root itself. press, move and release given a path act at the
// centre of what that clip draws (as tap finds it), hit-tested as a point is.
// A script holds at most kMaxScriptBytes and a line at most kMaxLineBytes: a script read from a
// device or an endless pipe is refused instead of filling memory.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace platform {
class Stage;
class DisplayObject;
namespace headless {
class ScriptedHttp;
}
}  // namespace platform

namespace app {

inline constexpr size_t kMaxScriptBytes = 1 << 20;
inline constexpr size_t kMaxLineBytes = 1024;

struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
    double x = 0, y = 0;
    int64_t ms = 0;
};

struct Script {
    std::string file;
    std::vector<Command> commands;
};

// Numbers as scripts and options write them, decimal only. A whole number is digits alone, at
// most `max`; a decimal number is digits with an optional leading '-' and one '.' between digits.
// Anything else (a '+', hexadecimal, an exponent, "inf", a space or a NUL byte) is no number.
[[nodiscard]] std::optional<int64_t> wholeNumber(std::string_view s, int64_t max);
[[nodiscard]] std::optional<double> decimalNumber(std::string_view s);

// Parses a whole script; throws ScriptError "file:line: message" on the first bad line (a line
// over kMaxLineBytes included), or "file: message" for a text over kMaxScriptBytes.
struct ScriptError : platform::Refusal {
    using platform::Refusal::Refusal;
};
Script parseScript(const std::string& text, const std::string& file);

// Finds the object a path names, or null.
platform::DisplayObject* resolvePath(platform::Stage& stage, const std::string& path);

// Writes the subtree at `object` as dump lines to the stage's event log.
void dumpTree(platform::Stage& stage, platform::DisplayObject& object);

// Runs the commands on a started stage; `key escape` with no panel open ends the run, as the
// window quits. A path that names nothing stops the run with
// ScriptError "file:line: ..."; a clip that cannot take a tap is an error line and the run goes on.
void runScript(const Script& script, platform::Stage& stage, platform::headless::ScriptedHttp& http);

}  // namespace app
