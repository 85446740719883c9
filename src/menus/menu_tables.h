#pragma once
// The card menus' tables, read once per tables folder: the card lists' wiring (card_lists.tsv),
// the menu base's legend pages (legend_pages.tsv) and the logo bar's pages (logo_bar.tsv).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace menus {

// One placed item of a list or a legend page; `card` is empty for an item wired to no card.
struct MenuItem {
    std::string item;
    std::string card;
};

// One logo of the logo bar: its page (1 to 3), instance name, menu name and era.
struct LogoEntry {
    int page = 0;
    std::string logo;
    std::string menu;
    std::string era;
};

struct MenuTables {
    std::vector<std::string> listNames;                        // in table order
    std::map<std::string, std::vector<MenuItem>> lists;        // list name -> placed items, wiring order
    std::map<std::string, std::vector<MenuItem>> legendPages;  // page label -> items, binding order
    std::vector<LogoEntry> logos;                              // pages 1, 2, 3 in table order

    // The items of a list; std::out_of_range for a name that is no list.
    [[nodiscard]] const std::vector<MenuItem>& list(const std::string& name) const { return lists.at(name); }
    // The logos of one page, in table order.
    [[nodiscard]] std::vector<LogoEntry> page(int number) const;
    // The logos that belong to an era ("heisei", "heisei2", "other"), in table order.
    [[nodiscard]] std::vector<LogoEntry> era(const std::string& eraName) const;
    // The page of an era: 1, 2 or 3; 0 for another value.
    [[nodiscard]] static int pageOfEra(const std::string& eraName);
};

// Reads and checks the three tables in `folder`: names unique within a list or page, an item
// name for every card, a list with no items written as one row with an empty item, pages 1 to 3
// with their eras. LibraryError naming file and line otherwise.
MenuTables loadMenuTables(const std::filesystem::path& folder);

// The tables folder for a library data file: "tables" beside its library folder when that holds
// card_lists.tsv. LibraryError when it does not and the data came from a file on disk; data
// given as text under a made-up name (tests, tools) uses the shipped tables.
std::filesystem::path menuTablesFolderFor(const std::filesystem::path& dataFile);

// Loads the tables of each folder once and hands out the same copy after that. Owned by the
// behaviour registration, so every clip made from one library shares one copy.
class MenuTableSource {
public:
    std::shared_ptr<const MenuTables> forDataFile(const std::filesystem::path& dataFile);

private:
    std::map<std::filesystem::path, std::shared_ptr<const MenuTables>> loaded_;
};

}  // namespace menus
