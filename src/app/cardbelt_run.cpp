// cardbelt-run: starts the application headless as a launch does, runs a scenario script and
// prints the event log. Exit 0 when the script ran; 2 with one message on standard error when the
// script or the asset library cannot be used.
#include <iostream>

#include "app/launch.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"

#ifndef CARDBELT_LIBRARY_DIR
#define CARDBELT_LIBRARY_DIR "assets/library"
#endif

namespace {
int usage() {
    std::cerr << "usage: cardbelt-run [--library <folder>] [--root <class>] <scenario-file | ->\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string libraryDir = CARDBELT_LIBRARY_DIR;
    std::string scriptPath;
    std::string rootClass = "AppRoot";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--library" && i + 1 < argc) libraryDir = argv[++i];
        else if (a == "--root" && i + 1 < argc) rootClass = argv[++i];
        else if (scriptPath.empty() && (a == "-" || a.rfind("--", 0) != 0)) scriptPath = a;
        else return usage();
    }
    if (scriptPath.empty()) return usage();

    try {
        app::Script script = app::readScript(scriptPath);
        platform::Library library;
        app::loadLibrary(library, libraryDir);
        platform::headless::RecordingAudio audio;
        app::runHeadless(library, audio, script, rootClass, std::cout);
        return 0;
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << e.what() << '\n';
        return 2;
    }
}
