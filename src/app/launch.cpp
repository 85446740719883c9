#include "app/launch.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/behaviours.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"

namespace app {

void loadLibrary(platform::Library& library, const std::string& folder) {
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
