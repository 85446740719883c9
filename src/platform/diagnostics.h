#pragma once
// The one place a program's messages to its user go: standard error, one line each, under the
// program's name, with everything from outside (paths, names, a library's reasons) made printable
// once here rather than at each call site.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform::diagnostics {

// Set once by each program's main, before anything may be said ("cardbelt", "cardbelt-run").
// The default is "cardbelt".
void setProgram(std::string name);
[[nodiscard]] const std::string& program();

// Says one message: "<program>: <message>" and a newline on standard error. Every byte that is not
// printable ASCII is written as \xNN (a backslash doubled), so no escape sequence, bell or line
// break in the message reaches the terminal raw. Safe from any thread; lines never interleave.
void say(std::string_view message);
// Says a failure's whole message (platform::messageOf: a NUL in it does not cut it short).
void say(const std::exception& failure);

// Where the lines go instead of standard error (tests); an empty function restores standard
// error. The line is given whole, name and escaping done, without its newline.
using Sink = std::function<void(const std::string& line)>;
void setSink(Sink sink);

}  // namespace platform::diagnostics
