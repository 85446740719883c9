/*
 * Reads the three menu tables, checks them and shares the result per folder. MenuTableSource finds
 * the folder from the data file's path and calls loadMenuTables on first use; that passes the card
 * lists and legend pages through the same grouping checks and tests the logo bar by itself. A
 * broken rule throws LibraryError, so callers never receive half-filled tables.
 */
#include "menus/menu_tables.h"

#include <set>

#include "platform/errors.h"
#include "platform/table.h"

#ifndef CARDBELT_LIBRARY_DIR
// This fallback is a relative path, so it depends on the working directory unless the build
// defines the macro.
#define CARDBELT_LIBRARY_DIR "assets/library"
#endif

namespace menus {

namespace {

[[noreturn]] void fail(const platform::Table& table, size_t row, const std::string& what) {
    throw platform::LibraryError(table.where(row) + ": " + what);
}

// Rows of (group, item, card) into groups of items, each name once per group.
void readGroups(const platform::Table& t, const char* groupColumn, std::vector<std::string>& order,
                std::map<std::string, std::vector<MenuItem>>& groups) {
    size_t g = t.column(groupColumn), i = t.column("item"), c = t.column("card");
    // Per group, the item names and the card names met so far.
    std::map<std::string, std::pair<std::set<std::string>, std::set<std::string>>> seen;
    std::set<std::string> empty;  // groups written as one row without an item
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const auto& row = t.rows[r];
        const std::string& group = row[g];
        if (group.empty()) fail(t, r, std::string("column ") + groupColumn + ": empty");
        // A group is fresh at its first row. Later rows must follow directly: groups A, B, A fail
        // at the third row, since order.back() is then B.
        bool fresh = !groups.count(group);
        if (fresh) {
            order.push_back(group);
            groups[group];
        } else if (order.back() != group) {
            fail(t, r, "\"" + group + "\": its rows must stand together");
        }
        // An itemless row is accepted only as a group's first row and without a card. The group
        // then stays in the map with an empty vector, so looking it up by name still works.
        if (row[i].empty()) {
            if (!row[c].empty() || !fresh) fail(t, r, "column item: empty");
            empty.insert(group);
            continue;
        }
        if (empty.count(group)) fail(t, r, "\"" + group + "\" was given as a list without items");
        auto& [itemNames, cardNames] = seen[group];
        if (!itemNames.insert(row[i]).second) fail(t, r, "item \"" + row[i] + "\" stands twice in \"" + group + "\"");
        // Items without a card are exempt, so several of them may stand in one group.
        if (!row[c].empty() && !cardNames.insert(row[c]).second)
            fail(t, r, "card \"" + row[c] + "\" stands twice in \"" + group + "\"");
        groups[group].push_back({row[i], row[c]});
    }
}

}  // namespace

std::vector<LogoEntry> MenuTables::page(int number) const {
    std::vector<LogoEntry> out;
    for (const auto& l : logos)
        if (l.page == number) out.push_back(l);
    return out;
}

// An unknown era asks for page 0, which no loaded logo has, so the result is empty.
std::vector<LogoEntry> MenuTables::era(const std::string& eraName) const { return page(pageOfEra(eraName)); }

int MenuTables::pageOfEra(const std::string& eraName) {
    if (eraName == "heisei") return 1;
    if (eraName == "heisei2") return 2;
    if (eraName == "other") return 3;
    return 0;
}

MenuTables loadMenuTables(const std::filesystem::path& folder) {
    MenuTables out;
    readGroups(platform::readTable(folder / "card_lists.tsv"), "list", out.listNames, out.lists);

    std::vector<std::string> pageOrder;
    platform::Table pages = platform::readTable(folder / "legend_pages.tsv");
    readGroups(pages, "page", pageOrder, out.legendPages);
    // This also rejects the itemless group row that readGroups accepts, because such a row has no
    // card.
    for (size_t r = 0; r < pages.rows.size(); ++r)
        if (pages.rows[r][pages.column("card")].empty()) fail(pages, r, "column card: empty");

    platform::Table bar = platform::readTable(folder / "logo_bar.tsv");
    size_t p = bar.column("page"), l = bar.column("logo"), m = bar.column("menu"), e = bar.column("era");
    // Declared outside the loop, so both names are unique across the whole bar, not just within a
    // page; a stored menu can therefore light at most one logo.
    std::set<std::string> logoNames, menuNames;
    for (size_t r = 0; r < bar.rows.size(); ++r) {
        const auto& row = bar.rows[r];
        LogoEntry entry{0, row[l], row[m], row[e]};
        entry.page = MenuTables::pageOfEra(entry.era);
        if (entry.page == 0) fail(bar, r, "column era: \"" + entry.era + "\" is no era");
        // The page comes from the era and the column must agree as text: era "heisei2" requires
        // exactly "2", and "02" fails.
        if (row[p] != std::to_string(entry.page)) fail(bar, r, "column page: era \"" + entry.era + "\" is page " + std::to_string(entry.page));
        if (entry.logo.empty() || !logoNames.insert(entry.logo).second) fail(bar, r, "column logo: empty or twice");
        if (entry.menu.empty() || !menuNames.insert(entry.menu).second) fail(bar, r, "column menu: empty or twice");
        out.logos.push_back(entry);
    }
    return out;
}

std::filesystem::path menuTablesFolderFor(const std::filesystem::path& dataFile) {
    // For "assets/library/data.txt" this is "assets/library/../tables", which normalizes to
    // "assets/tables".
    std::filesystem::path beside = dataFile.parent_path() / ".." / "tables";
    std::error_code ec;
    // The error_code overload returns false on a file system error instead of throwing. Only
    // card_lists.tsv is probed; the other two tables are first touched when they are read.
    if (std::filesystem::is_regular_file(beside / "card_lists.tsv", ec)) return beside;
    // Data read from a library folder has its tables beside that folder, never the shipped ones in
    // their place; only data given as text under a made-up file name (tests, tools) uses those.
    if (std::filesystem::is_regular_file(dataFile, ec))
        throw platform::LibraryError(dataFile.parent_path().string() + ": the library's tables are missing: " +
                                     beside.lexically_normal().string() + " must hold card_lists.tsv, legend_pages.tsv and logo_bar.tsv");
    return std::filesystem::path(CARDBELT_LIBRARY_DIR) / ".." / "tables";
}

std::shared_ptr<const MenuTables> MenuTableSource::forDataFile(const std::filesystem::path& dataFile) {
    // Read under the path as the user gave it (messages show it); shared by where it really is.
    auto folder = menuTablesFolderFor(dataFile).lexically_normal();
    // The canonical key lets different spellings of one folder share an entry. If loading throws,
    // the slot stays null and the next call tries again.
    auto& slot = loaded_[std::filesystem::weakly_canonical(folder)];
    if (!slot) slot = std::make_shared<const MenuTables>(loadMenuTables(folder));
    return slot;
}

}  // namespace menus
