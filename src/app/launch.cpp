#include "app/launch.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/behaviours.h"
#include "platform/diagnostics.h"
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

namespace {
// At most one byte more than a script may hold, so that parseScript can refuse a longer one
// without memory growing on an endless stream.
std::string readBounded(std::istream& in) {
    std::string text;
    char buffer[65536];
    while (text.size() <= kMaxScriptBytes) {
        in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, kMaxScriptBytes + 1 - text.size())));
        if (in.gcount() <= 0) break;
        text.append(buffer, static_cast<size_t>(in.gcount()));
    }
    return text;
}
}  // namespace

Script readScript(const std::string& path) {
    if (path == "-") return parseScript(readBounded(std::cin), "<stdin>");
    // Only a plain file: a folder reads as nothing, and a pipe or a device may never end (standard
    // input is the way to give a stream).
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) throw ScriptError(path + ": cannot be read (no such file)");
    if (status.type() == fs::file_type::directory) throw ScriptError(path + ": cannot be read (a folder, not a scenario file)");
    if (!ec && status.type() != fs::file_type::regular)
        throw ScriptError(path + ": cannot be read (not a regular file; give a file, or - for standard input)");
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) throw ScriptError(path + ": cannot be read");
    return parseScript(readBounded(in), path);
}

void checkRoot(const platform::Library& library, const std::string& rootClass) {
    if (library.clipClass(rootClass)) return;
    std::string message = "--root: no class named \"";
    message += rootClass;
    message += "\" in the library";
    throw OptionError(message);
}

void validateLibrary(const platform::Library& library, platform::Stage& stage) {
    for (const auto& note : library.validate(stage)) platform::diagnostics::say(note);
}

void runHeadless(const platform::Library& library, platform::AudioOut& audio, const Script& script,
                 const std::string& rootClass, std::ostream& out, const std::function<void(platform::Stage&)>& after) {
    platform::headless::ScriptedHttp http;
    platform::Stage stage(library, audio, http);
    http.attach(stage);
    validateLibrary(library, stage);
    checkRoot(library, rootClass);
    platform::headless::LineLog log(&out);
    stage.setObserver(&log);
    stage.start(rootClass);
    runScript(script, stage, http);
    out.flush();
    if (after) after(stage);
}

}  // namespace app
