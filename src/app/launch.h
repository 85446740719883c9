#pragma once
// What both programs do to start the application: load the library as a launch does, read a
// scenario script, and run a script headless on the virtual clock.
#include <functional>
#include <ostream>
#include <string>

#include "app/scenario.h"
#include "platform/errors.h"

namespace platform {
class AudioOut;
class Library;
class Stage;
}  // namespace platform

namespace app {

// The version both programs report for --version.
inline constexpr const char* kVersion = CARDBELT_VERSION;

// Registers every behaviour and loads the library folder; real sound files are looked for in its
// sounds/ subfolder, the tables in the folder "tables" beside it. LibraryError naming file, class
// and field on bad data, and naming the folder wanted when `folder` holds no library files.
void loadLibrary(platform::Library& library, const std::string& folder);

// Reads and parses a script from a regular file, or from standard input for "-". ScriptError when
// the file cannot be read or is not a regular file (a folder, a device, a pipe), when the script
// is longer than kMaxScriptBytes (no more than that is read), or when a line is bad.
Script readScript(const std::string& path);

// A command-line option whose value the library refutes; the programs print it after their name.
struct OptionError : platform::Refusal {
    using platform::Refusal::Refusal;
};

// Validates the library (LibraryError) and says its notes, one message each.
void validateLibrary(const platform::Library& library, platform::Stage& stage);

// OptionError "--root: no class named ... in the library" when `rootClass` is not a clip class
// of the loaded library.
void checkRoot(const platform::Library& library, const std::string& rootClass);

// Validates the library and checks the root class (LibraryError, OptionError), then starts
// `rootClass` on a new stage with the scripted HTTP responder, writes the event log to
// `out`, runs the script, and hands the stage to `after` (if any) before it is torn down.
void runHeadless(const platform::Library& library, platform::AudioOut& audio, const Script& script,
                 const std::string& rootClass, std::ostream& out,
                 const std::function<void(platform::Stage&)>& after = {});

}  // namespace app
