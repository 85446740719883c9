/*
 * Finds, reads and checks the two tables behind the sound bank and the catalogue. RootTableSource
 * picks the folder from the data file's path, takes both tables through the library and keeps the
 * checked result for later calls. loadRootTables runs the same checks on a folder given directly.
 * The first bad row ends the work with a LibraryError, so no partly filled tables are handed out.
 */
#include "root/root_tables.h"

#include <set>
#include <unordered_set>

#include "platform/errors.h"
#include "platform/library.h"
#include "platform/table.h"

#ifndef CARDBELT_LIBRARY_DIR
// A relative path, so this default depends on the working directory.
#define CARDBELT_LIBRARY_DIR "assets/library"
#endif

namespace root {

namespace {

constexpr std::string_view bankFile = "sound_bank.tsv";
constexpr std::string_view catalogueFile = "catalogue.tsv";

const std::set<std::string, std::less<>> cardTypes = {"kamenride",     "attackride",    "formride",
                                                       "finalattackride", "finalformride", "finalkamenattackformride"};
const std::set<std::string, std::less<>> originTypes = {"legend", "special"};

[[noreturn]] void fail(const platform::Table& table, size_t row, const std::string& what) {
    throw platform::LibraryError(table.where(row) + ": " + what);
}

}  // namespace

RootTables loadRootTables(const std::filesystem::path& folder) {
    platform::Table bank = platform::readTable(folder / bankFile);
    platform::Table cat = platform::readTable(folder / catalogueFile);
    return checkRootTables(bank, cat);
}

// The bank is checked first because the catalogue's voices are tested against the names gathered
// from it. Row order is kept in both results.
RootTables checkRootTables(const platform::Table& bank, const platform::Table& cat) {
    RootTables out;
    size_t nameCol = bank.column("name");
    std::unordered_set<std::string> inBank;
    for (size_t r = 0; r < bank.rows.size(); ++r) {
        const std::string& name = bank.rows[r][nameCol];
        if (name.empty()) fail(bank, r, "column name: empty");
        if (!inBank.insert(name).second) fail(bank, r, "column name: \"" + name + "\" stands twice");
        out.soundNames.push_back(name);
    }

    size_t cName = cat.column("name"), cBase = cat.column("base"), cType = cat.column("cardType"),
           cOrigin = cat.column("originType");
    std::array<size_t, voiceColumns.size()> cVoice{};
    for (size_t v = 0; v < voiceColumns.size(); ++v) cVoice[v] = cat.column(voiceColumns[v]);
    // Unlike bank names, card names may repeat; a lookup that takes the first match then never
    // reaches the later rows.
    for (size_t r = 0; r < cat.rows.size(); ++r) {
        const auto& cells = cat.rows[r];
        CatalogueRow row{cells[cName], cells[cBase], cells[cType], cells[cOrigin], {}};
        if (row.name.empty()) fail(cat, r, "column name: empty");
        if (row.base.empty()) fail(cat, r, "column base: empty");
        if (!cardTypes.count(row.cardType)) fail(cat, r, "column cardType: \"" + row.cardType + "\" is no card kind");
        if (!originTypes.count(row.originType)) fail(cat, r, "column originType: \"" + row.originType + "\" is no origin");
        for (size_t v = 0; v < voiceColumns.size(); ++v) {
            row.voices[v] = cells[cVoice[v]];
            // An empty cell means no voice and passes; a name that the bank lacks is refused here.
            if (!row.voices[v].empty() && !inBank.count(row.voices[v]))
                fail(cat, r, "column " + std::string(voiceColumns[v]) + ": \"" + row.voices[v] + "\" is not in " + std::string(bankFile));
        }
        out.records.push_back(std::move(row));
    }
    return out;
}

// For "assets/library/data.txt" the folder tried is "assets/library/../tables". Both tables must
// be there; one alone counts as missing.
std::filesystem::path tablesFolderFor(const std::filesystem::path& dataFile) {
    std::filesystem::path beside = dataFile.parent_path() / ".." / "tables";
    // With an error code, the file tests give false for a path that cannot be examined instead of
    // throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(beside / catalogueFile, ec) && std::filesystem::is_regular_file(beside / bankFile, ec))
        return beside;
    // Data read from a library folder has its tables beside that folder, never the shipped ones in
    // their place; only data given as text under a made-up file name (tests, tools) uses those.
    if (std::filesystem::is_regular_file(dataFile, ec))
        throw platform::LibraryError(dataFile.parent_path().string() + ": the library's tables are missing: " +
                                     beside.lexically_normal().string() + " must hold catalogue.tsv and sound_bank.tsv");
    return std::filesystem::path(CARDBELT_LIBRARY_DIR) / ".." / "tables";
}

std::shared_ptr<const RootTables> RootTableSource::forDataFile(const std::filesystem::path& dataFile,
                                                               const platform::Library& library) {
    // Read under the path as the user gave it (messages show it); shared by where it really is.
    auto folder = tablesFolderFor(dataFile).lexically_normal();
    // The canonical path makes different spellings of one folder share a slot. The reference stays
    // good because map entries do not move.
    auto& slot = loaded_[std::filesystem::weakly_canonical(folder)];
    // If reading or checking throws, the slot stays null and the next call for this folder tries
    // again.
    if (!slot)
        slot = std::make_shared<const RootTables>(checkRootTables(*library.table(folder / bankFile), *library.table(folder / catalogueFile)));
    return slot;
}

}  // namespace root
