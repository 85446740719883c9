#include "app/launch.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/behaviours.h"
#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"

namespace app {

namespace {
bool holdsLibraryFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") return true;
    return false;
}
}  // namespace

void loadLibrary(platform::Library& library, const std::string& folder) {
    // A folder without library files is a wrong folder (assets/ for assets/library/, say), not an
    // empty library: say which folder is wanted.
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec) && !holdsLibraryFiles(folder)) {
        std::string message = folder + ": not a library folder (it holds no .json library files); ";
        auto inside = std::filesystem::path(folder) / "library";
        if (holdsLibraryFiles(inside)) message += "the library folder is " + inside.string();
        else message += "give the folder that holds them, as assets/library";
        throw platform::LibraryError(message);
    }
    registerBehaviours(library);
    library.setAudioFolder(std::filesystem::path(folder) / "sounds");
    library.loadFolder(folder);
}

Script readScript(const std::string& path) {
    std::ostringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
        return parseScript(text.str(), "<stdin>");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": cannot be read");
    text << in.rdbuf();
    return parseScript(text.str(), path);
}

void runHeadless(const platform::Library& library, platform::AudioOut& audio, const Script& script,
                 const std::string& rootClass, std::ostream& out, const std::function<void(platform::Stage&)>& after) {
    platform::headless::ScriptedHttp http;
    platform::Stage stage(library, audio, http);
    http.attach(stage);
    library.validate(stage);
    platform::headless::LineLog log(&out);
    stage.setObserver(&log);
    stage.start(rootClass);
    runScript(script, stage, http);
    out.flush();
    if (after) after(stage);
}

}  // namespace app
