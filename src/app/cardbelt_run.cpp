// cardbelt-run: starts the application headless as a launch does, runs a scenario script and
// prints the event log. Exit 0 when the script ran (and for --help and --version); 2 with one
// message on standard error when the arguments, the script or the asset library cannot be used.
#include <iostream>

#include "app/launch.h"
#include "platform/headless/headless_backend.h"
#include "platform/diagnostics.h"
#include "platform/library.h"

#ifndef CARDBELT_LIBRARY_DIR
#define CARDBELT_LIBRARY_DIR "assets/library"
#endif

namespace {

const char* const kUsage = "usage: cardbelt-run [--library <folder>] [--root <class>] <scenario-file | ->\n";

void help() {
    std::cout << kUsage
              << "Starts the application headless on a virtual clock, runs the scenario script (\"-\" reads\n"
                 "standard input) and prints the event log, one line per event.\n"
                 "  --library <folder>  the asset library folder (default " CARDBELT_LIBRARY_DIR ")\n"
                 "  --root <class>      the class to start instead of AppRoot\n"
                 "  --help              shows this text\n"
                 "  --version           shows the program's version\n"
                 "Exit 0 when the script ran; 2 when the arguments, the script or the library cannot be used.\n";
}

int refuse(const std::string& why) {
    platform::diagnostics::say(why);
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    platform::diagnostics::setProgram("cardbelt-run");
    std::string libraryDir = CARDBELT_LIBRARY_DIR;
    std::string scriptPath;
    std::string rootClass = "AppRoot";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            help();
            return 0;
        } else if (a == "--version") {
            std::cout << "cardbelt-run " << app::kVersion << '\n';
            return 0;
        } else if (a == "--library" || a == "--root") {
            // An empty value is no value.
            if (!more || !*argv[i + 1]) return refuse(a + (a == "--library" ? " needs a folder" : " needs a class name"));
            (a == "--library" ? libraryDir : rootClass) = argv[++i];
        } else if (a.empty()) {
            return refuse("no scenario file given (an empty name)");
        } else if (a.size() > 1 && a[0] == '-') {
            return refuse("unknown option \"" + a + "\"");
        } else if (!scriptPath.empty()) {
            return refuse("one scenario file only (\"" + scriptPath + "\" and \"" + a + "\" given)");
        } else {
            scriptPath = a;
        }
    }
    if (scriptPath.empty()) return refuse("no scenario file given");

    try {
        app::Script script = app::readScript(scriptPath);
        platform::Library library;
        app::loadLibrary(library, libraryDir);
        platform::headless::RecordingAudio audio;
        app::runHeadless(library, audio, script, rootClass, std::cout);
        return 0;
    } catch (const std::exception& e) {
        // Every refusal is said under the program's name, whatever refused.
        std::cout.flush();
        platform::diagnostics::say(e);
        return 2;
    }
}
