/*
 * Pushes arbitrary bytes through the program's readers and gives the verdict as a string: empty
 * when the input was taken or properly refused, otherwise the description of a fault. Each feed
 * function catches the reader's own error first and holds its message to a pattern for the place,
 * then reports other standard exceptions as escaped. Input that is taken is used further, by
 * lookups or by running a stage in virtual time, so that trouble behind the parsing shows too.
 */
#include "harness.h"

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <typeinfo>

#include "app/behaviours.h"
#include "app/scenario.h"
#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "platform/table.h"
#include "menus/menu_tables.h"
#include "root/root_tables.h"

namespace harness {

namespace {

// What escaped, for a fault's description.
std::string escaped(const std::exception& e) { return std::string("escaped ") + typeid(e).name() + ": " + e.what(); }

// A refusal is right when its message names the place: `place` matches the file it begins with,
// and the line or class that follows.
std::string refused(const std::string& message, const std::regex& place) {
    return std::regex_search(message, place) ? std::string() : "a refusal that names no place: " + message;
}

// What follows a table's file in a refusal: its line, and the column for a byte that is not UTF-8.
const std::string tableLine = "(:[0-9]+){0,2}: ";

}  // namespace

namespace {
// The text itself comes from memory through loadString; this name is what a refusal is expected to
// begin with, and feedLibrary builds its pattern from it.
const std::string libraryFile = CARDBELT_LIBRARY_DIR "/fuzz.json";

// Loads the data as assets/library/fuzz.json with every behaviour registered, and validates it.
void loadAndValidate(platform::Library& library, std::string_view data) {
    app::registerBehaviours(library);
    platform::SilentAudio audio;
    platform::headless::ScriptedHttp http;
    // This stage serves the validation only and ends with the call, while the library stays with
    // the caller; feedLibrary makes a second stage to run the clips.
    platform::Stage stage(library, audio, http);
    library.loadString(std::string(data), libraryFile);
    library.validate(stage);
}
}  // namespace

// Returns the refusal's message unjudged, or an empty string when the data is taken; exceptions of
// other types pass on to the caller.
std::string libraryRefusal(std::string_view data) {
    platform::Library library;
    try {
        loadAndValidate(library, data);
    } catch (const platform::LibraryError& e) {
        return e.what();
    }
    return {};
}

// The file name is escaped before it goes into the pattern, so the dot of "fuzz.json" matches only
// a dot.
std::string feedLibrary(std::string_view data) {
    // The data file (with a line, or a class and field, where the problem is inside it), or a
    // table of a family with its line.
    static const std::regex place("^(" + std::regex_replace(libraryFile, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                                  "(:[0-9]+)?: |[^:\n]+\\.tsv" + tableLine + ")");
    platform::Library library;
    try {
        loadAndValidate(library, data);
    } catch (const platform::LibraryError& e) {
        return refused(e.what(), place);
    } catch (const std::exception& e) {
        return escaped(e);
    } catch (...) {
        return "escaped a failure that is no std::exception";
    }
    auto names = library.clipNames();
    // A library may validate with no clips at all; there is then nothing to start, and front()
    // needs at least one name.
    if (names.empty()) return {};
    // The library has passed validation by now, so a standard exception from here on is a fault,
    // even if its message names a place.
    try {
        platform::SilentAudio audio;
        platform::headless::ScriptedHttp http;
        platform::Stage stage(library, audio, http);
        http.attach(stage);
        stage.start(names.front());
        stage.advanceMs(500);
        stage.press({1024, 768});
        stage.release({1024, 768});
        stage.advanceMs(500);
    } catch (const std::exception& e) {
        return "a library that validates does not start: " + escaped(e);
    }
    return {};
}

std::string feedTable(std::string_view data) {
    static const std::regex place("^fuzz\\.tsv" + tableLine);
    try {
        platform::Table t = platform::parseTable(std::string(data), "fuzz.tsv");
        if (t.header.empty()) return "a table without a header was taken";
        // Row r looks up column r modulo the width: with 3 columns, rows 0 to 3 ask for columns 0,
        // 1, 2 and 0. The check for an empty header above keeps the modulo from dividing by zero.
        for (size_t r = 0; r < t.rows.size(); ++r) {
            if (t.rows[r].size() != t.header.size()) return "a row of another width was taken at " + t.where(r);
            (void)t.column(t.header[r % t.header.size()]);
        }
        (void)t.column("no\tsuch column");
        // Tabs separate the cells, so no header can hold the name just asked for and the lookup
        // has to throw. Even a good table therefore leaves through the LibraryError handler, which
        // checks that message as well.
        return "a column that cannot be in a header was found";
    } catch (const platform::LibraryError& e) {
        return refused(e.what(), place);
    } catch (const std::exception& e) {
        return escaped(e);
    }
}

std::string feedRootTables(std::string_view data) {
    static const std::regex place("^(sound_bank|catalogue)\\.tsv" + tableLine);
    // One input carries both tables, parted at the first form feed. Without one, the whole input
    // is the sound bank and the catalogue is empty; the test for npos matters because npos + 1
    // wraps to 0 and would hand the whole input over again.
    size_t split = data.find('\f');
    std::string bankText(data.substr(0, split));
    std::string catalogueText(split == std::string_view::npos ? std::string_view() : data.substr(split + 1));
    try {
        auto tables = root::checkRootTables(platform::parseTable(bankText, "sound_bank.tsv"),
                                            platform::parseTable(catalogueText, "catalogue.tsv"));
        for (const auto& row : tables.records)
            if (row.name.empty() || row.base.empty()) return "a record without a name or base was taken";
        return {};
    } catch (const platform::LibraryError& e) {
        return refused(e.what(), place);
    } catch (const std::exception& e) {
        return escaped(e);
    }
}

std::string feedMenuTables(std::string_view data) {
    // Not anchored at the start, unlike the other patterns, because the folder's path may stand
    // before the file name.
    static const std::regex place("/(card_lists|legend_pages|logo_bar)\\.tsv" + tableLine);
    namespace fs = std::filesystem;
    // loadMenuTables reads from a folder, so the input goes through real files. The process id
    // keeps processes running side by side apart; within one process each input overwrites the
    // last.
    static const fs::path folder = fs::temp_directory_path() / ("cardbelt_menu_harness_" + std::to_string(getpid()));
    fs::create_directories(folder);
    // All three files are written every time, so nothing of an earlier input remains: "a\fb" gives
    // a, b and an empty logo_bar.tsv. Text after a third form feed is dropped. Each temporary
    // stream closes at the end of its statement, before the tables are loaded.
    for (const char* name : {"card_lists.tsv", "legend_pages.tsv", "logo_bar.tsv"}) {
        size_t split = data.find('\f');
        std::ofstream(folder / name, std::ios::binary) << data.substr(0, split);
        data = split == std::string_view::npos ? std::string_view() : data.substr(split + 1);
    }
    try {
        menus::MenuTables tables = menus::loadMenuTables(folder);
        for (const auto& name : tables.listNames) (void)tables.list(name);
        for (int page = 0; page <= 4; ++page) (void)tables.page(page);
        return {};
    } catch (const platform::LibraryError& e) {
        return refused(e.what(), place);
    } catch (const std::exception& e) {
        return escaped(e);
    }
}

namespace {
// The shipped application's library, loaded and validated once for all scripts.
struct Shipped {
    platform::Library library;
    // Only the library outlives the constructor; the stage it is validated on is local.
    Shipped() {
        app::registerBehaviours(library);
        library.loadFolder(CARDBELT_LIBRARY_DIR);
        platform::SilentAudio audio;
        platform::headless::ScriptedHttp http;
        platform::Stage stage(library, audio, http);
        library.validate(stage);
    }
};
}  // namespace

std::string feedScript(std::string_view data, long long maxVirtualMs) {
    // A line names its number; a script over the size bound names only the file.
    static const std::regex place("^fuzz\\.txt(:[0-9]+)?: ");
    app::Script script;
    try {
        script = app::parseScript(std::string(data), "fuzz.txt");
    } catch (const app::ScriptError& e) {
        return refused(e.what(), place);
    } catch (const std::exception& e) {
        return escaped(e);
    }
    // The waits are added up before anything runs, and a script over the limit passes unplayed:
    // with a limit of 10000, two waits of 6000 make 12000 and it returns here.
    long long waits = 0;
    for (const auto& c : script.commands)
        if (c.name == "wait") waits += c.ms;
    if (waits > maxVirtualMs) return {};

    // Built by the first script that gets this far and shared by later ones, while each script has
    // a stage of its own. It stands outside the try, so a failure to load the shipped library is
    // not put down to the script.
    static Shipped shipped;
    platform::SilentAudio audio;
    platform::headless::ScriptedHttp http;
    platform::Stage stage(shipped.library, audio, http);
    http.attach(stage);
    platform::headless::LineLog log;
    stage.setObserver(&log);
    try {
        stage.start("AppRoot");
        app::runScript(script, stage, http);
    } catch (const app::ScriptError& e) {
        return refused(e.what(), place);
    } catch (const std::exception& e) {
        return escaped(e);
    }
    return {};
}

}  // namespace harness
