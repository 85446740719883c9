#pragma once
// The root's two tables, read once when the root clip is made: the sound bank's names in order
// and the catalogue's records with the sound names of their voices.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Library;
struct Table;
}

namespace root {

// The ten voice columns of a catalogue record, in table order.
inline constexpr std::array<std::string_view, 10> voiceColumns = {
    "onlyNameSound",  "extraNameSound",     "henshinSound",          "henshin09Sound",          "legendNameSound",
    "legendHenshinSound", "legendFinishNameSound", "legendFinalNameSound", "legendFinalHenshinSound", "legendFinalAttackSound"};

struct CatalogueRow {
    std::string name;
    std::string base;
    std::string cardType;
    std::string originType;
    std::array<std::string, voiceColumns.size()> voices;  // sound names; empty: no such voice
};

struct RootTables {
    std::vector<std::string> soundNames;  // the bank, in making order
    std::vector<CatalogueRow> records;    // the catalogue, in lookup order
};

// Reads sound_bank.tsv and catalogue.tsv from `folder` and checks them: bank names unique and
// not empty; every record with a name, a base, one of the six card kinds, one of the two
// origins, and voices that the bank holds. LibraryError naming file and line otherwise.
RootTables loadRootTables(const std::filesystem::path& folder);
// The same checks on tables already read.
RootTables checkRootTables(const platform::Table& bank, const platform::Table& catalogue);

// Where the tables of a library lie: the folder "tables" beside the library folder that holds
// `dataFile`. LibraryError when it lacks them and the data came from a file on disk; data given as
// text under a made-up name (tests, tools) uses the shipped tables.
std::filesystem::path tablesFolderFor(const std::filesystem::path& dataFile);

// Loads the tables of each folder once and hands out the same copy after that. Owned by the
// behaviour registration, so checking the library and starting it read the tables once.
class RootTableSource {
public:
    // The tables come through the library, which shares them with the families that read them too.
    std::shared_ptr<const RootTables> forDataFile(const std::filesystem::path& dataFile, const platform::Library& library);

private:
    std::map<std::filesystem::path, std::shared_ptr<const RootTables>> loaded_;
};

}  // namespace root
