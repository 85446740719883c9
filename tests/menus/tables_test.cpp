// The menus' tables against what the menus must offer, and the shipped library against the tables.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

#include "app/behaviours.h"
#include "menus/menu_tables.h"
#include "platform/errors.h"
#include "platform/library.h"
#include "root/app_root.h"
#include "root/root_tables.h"

namespace {

// The tables lie in a folder beside the library folder, so both are reached from the one path that
// the build passes in.
const std::filesystem::path tablesDir = std::filesystem::path(CARDBELT_LIBRARY_DIR) / ".." / "tables";

// Loaded on the first call and shared by the tests of this process, which therefore must not
// change it. If loading throws, the static stays unset and the next call tries again.
const menus::MenuTables& tables() {
    static const menus::MenuTables t = menus::loadMenuTables(tablesDir);
    return t;
}

// The lambda lets the library be filled while it is still mutable and then kept as a const static.
// Behaviours are registered before the folder is loaded, in the same order as MenuWorld does it.
const platform::Library& shippedLibrary() {
    static const platform::Library lib = [] {
        platform::Library l;
        app::registerBehaviours(l);
        l.loadFolder(CARDBELT_LIBRARY_DIR);
        return l;
    }();
    return lib;
}

// Reads the root tables anew on each call, so callers keep the result in a local instead of
// calling this inside a loop.
std::set<std::string> catalogueNames() {
    std::set<std::string> names;
    for (const auto& r : root::loadRootTables(tablesDir).records) names.insert(r.name);
    return names;
}

// emplace keeps the first record of a name, so a later record with the same name would not change
// the kind.
std::map<std::string, std::string> cardKinds() {
    std::map<std::string, std::string> kinds;
    for (const auto& r : root::loadRootTables(tablesDir).records) kinds.emplace(r.name, r.cardType);
    return kinds;
}

// Gives only the wired cards: rows with an empty card place an item that offers nothing and are
// skipped. A list without wired items gives an empty set.
std::set<std::string> cardsOf(const std::string& list) {
    std::set<std::string> out;
    for (const auto& i : tables().list(list))
        if (!i.card.empty()) out.insert(i.card);
    return out;
}

// Raises only the first letter and keeps the rest, so "kuugaEX" gives "menuItemKuugaEX" and
// "blackrxRobo" gives "menuItemBlackrxRobo". The cast to unsigned char is needed because toupper
// is undefined for negative char values.
std::string itemNameFor(const std::string& card) {
    std::string s = card;
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return "menuItem" + s;
}

// The 26 lists that a logo may ask for. Together with "ktouchmenu", "kamenriser" and "none" they
// make up the 29 lists of the table.
const std::set<std::string> seriesAndFinishLists = {
    "decade", "kuuga",  "agito", "ryuki", "faiz",  "blade",  "hibiki", "kabuto", "deno",
    "kiva",   "showa",  "legend", "double", "ozu", "fourze", "wizard", "gaim",   "drive",
    "ghost",  "exaid",  "build", "zio",   "heisei1Finish", "heisei2Finish", "heisei3Finish", "heisei4Finish"};

TEST(MenuTables_Lists, HaveTheTwentyNineListsWithTheirPlacedAndWiredCounts) {
    struct Count {
        int placed, wired;
    };
    // Placed counts every row of a list, wired only those with a card. For "kuuga" that is 22 and
    // 19, and the three left over are the menuItemDouble items named in the test of the unwired
    // items. A new row changes its list's pair and the totals below.
    const std::map<std::string, Count> expected = {
        {"decade", {27, 27}}, {"kuuga", {22, 19}},  {"agito", {23, 19}},  {"ryuki", {30, 26}}, {"faiz", {19, 15}},
        {"blade", {22, 18}},  {"hibiki", {25, 25}}, {"kabuto", {25, 25}}, {"deno", {30, 30}},  {"kiva", {22, 20}},
        {"showa", {35, 35}},  {"legend", {21, 19}}, {"double", {8, 8}},   {"ozu", {6, 6}},     {"fourze", {6, 6}},
        {"wizard", {6, 6}},   {"gaim", {6, 6}},     {"drive", {6, 6}},    {"ghost", {6, 6}},   {"exaid", {6, 6}},
        {"build", {6, 6}},    {"zio", {5, 5}},      {"heisei1Finish", {36, 36}}, {"heisei2Finish", {27, 27}},
        {"heisei3Finish", {18, 18}}, {"heisei4Finish", {16, 15}}, {"kamenriser", {27, 27}}, {"ktouchmenu", {3, 3}},
        {"none", {0, 0}}};
    // With the size fixed at 29 and each expected name looked up in the loop, the table can hold
    // no list beyond the expected ones.
    ASSERT_EQ(tables().lists.size(), 29u);
    int placed = 0, wired = 0;
    std::set<std::string> distinct;
    std::map<std::string, int> offeredBy;
    for (const auto& [list, count] : expected) {
        ASSERT_TRUE(tables().lists.count(list)) << list;
        const auto& items = tables().list(list);
        int w = 0;
        for (const auto& i : items)
            if (!i.card.empty()) {
                ++w;
                distinct.insert(i.card);
                ++offeredBy[i.card];
            }
        EXPECT_EQ(static_cast<int>(items.size()), count.placed) << list;
        EXPECT_EQ(w, count.wired) << list;
        placed += static_cast<int>(items.size());
        wired += w;
    }
    EXPECT_EQ(placed, 489);
    EXPECT_EQ(wired, 465);
    EXPECT_EQ(distinct.size(), 349u);
    // The loader refuses a card twice in one list, so a count above 1 means several lists. 465
    // wired rows less 349 distinct cards leave 116 repeats, and 116 cards repeat, so each shared
    // card stands in exactly two lists.
    EXPECT_EQ(std::count_if(offeredBy.begin(), offeredBy.end(), [](const auto& p) { return p.second > 1; }), 116);
    // No two lists offer the same set of cards (the empty list aside).
    std::set<std::set<std::string>> sets;
    for (const auto& list : tables().listNames) {
        if (list == "none") continue;
        EXPECT_TRUE(sets.insert(cardsOf(list)).second) << list;
    }
}

TEST(MenuTables_Lists, NameTheirItemsAfterTheCardBarTheSixExceptions) {
    const std::map<std::string, std::string> exceptions = {
        {"decadriver", "menuItemDecaderiver"}, {"blackrxRobo", "menuItemBlackrxrobo"}, {"blackrxBio", "menuItemBlackrxbio"},
        {"completecard", "menuItemComplete"},  {"complete21card", "menuItemComplete21"},
        {"completediendcard", "menuItemCompleteDiend"}};
    // Records where each exception was met, so that one which no list uses any more fails the test
    // too. Six exceptions give seven entries because "decadriver" stands in both "decade" and
    // "heisei1Finish".
    std::set<std::string> exceptionsSeen;
    for (const auto& [list, items] : tables().lists)
        for (const auto& i : items) {
            if (i.card.empty()) continue;
            auto e = exceptions.find(i.card);
            EXPECT_EQ(i.item, e == exceptions.end() ? itemNameFor(i.card) : e->second) << list << " " << i.card;
            if (e != exceptions.end()) exceptionsSeen.insert(list + ":" + i.item);
        }
    EXPECT_EQ(exceptionsSeen, (std::set<std::string>{"decade:menuItemDecaderiver", "heisei1Finish:menuItemDecaderiver",
                                                      "showa:menuItemBlackrxrobo", "showa:menuItemBlackrxbio",
                                                      "ktouchmenu:menuItemComplete", "ktouchmenu:menuItemComplete21",
                                                      "ktouchmenu:menuItemCompleteDiend"}));
}

TEST(MenuTables_Lists, PlaceUnwiredOnlyTheItemsNamedForOtherLists) {
    std::map<std::string, std::set<std::string>> unwired;
    for (const auto& [list, items] : tables().lists)
        for (const auto& i : items)
            if (i.card.empty()) unwired[list].insert(i.item);
    // Only lists with an unwired item get an entry, so comparing the whole maps also proves that
    // the other lists have none. The 24 items here are the difference between the 489 placed and
    // 465 wired rows.
    const std::map<std::string, std::set<std::string>> expected = {
        {"kuuga", {"menuItemDoubleEX", "menuItemDoubleFN", "menuItemDoubleFinal"}},
        {"agito", {"menuItemOzu", "menuItemOzuEX", "menuItemOzuFN", "menuItemOzuFinal"}},
        {"ryuki", {"menuItemFourze", "menuItemFourzeEX", "menuItemFourzeFN", "menuItemFourzeFinal"}},
        {"faiz", {"menuItemWizard", "menuItemWizardEX", "menuItemWizardFN", "menuItemWizardFinal"}},
        {"blade", {"menuItemGaim", "menuItemGaimEX", "menuItemGaimFN", "menuItemGaimFinal"}},
        {"kiva", {"menuItemBuildEX", "menuItemBuildFN"}},
        {"legend", {"menuItemBuildEX", "menuItemBuildFN"}},
        {"heisei4Finish", {"menuItemZxFA"}}};
    EXPECT_EQ(unwired, expected);
}

TEST(MenuTables_Cards, EveryCardOfAListOrLegendPageHasACardClipOrIsNamedAsLackingOne) {
    // Catalogue cards that no card face can show.
    const std::set<std::string> withoutClip = {"beroba", "buffa", "buffaFN", "gavvEX", "gazer", "glare", "kekera",
                                               "kyuun",  "nago",  "nagoFN",  "tycoon", "tycoonFN", "ziin"};
    const auto& lib = shippedLibrary();
    // A card is looked up here under the name it is shown by, which can differ from its own:
    // "decadeFA2" is shown as "decadeFA". The set of cards without a clip goes by the card's own
    // name. ASSERT_NE leaves only this lambda, so it guards the dereference after it while the
    // remaining cards are still checked.
    auto check = [&](const std::string& where, const std::string& card) {
        std::string shown = root::AppRoot::getNewCustomCardName(card);
        const auto* cls = lib.clipClass(shown);
        // The exception works both ways: once a clip is added for one of these cards, the test
        // fails until its name is taken out of the set.
        if (withoutClip.count(card)) {
            EXPECT_EQ(cls, nullptr) << where << " " << card;
        } else {
            ASSERT_NE(cls, nullptr) << where << " " << card << " shown as " << shown;
            EXPECT_EQ(cls->behaviour, "CardClip") << shown;
        }
    };
    for (const auto& [list, items] : tables().lists)
        for (const auto& i : items)
            if (!i.card.empty()) check(list, i.card);
    for (const auto& [page, items] : tables().legendPages)
        for (const auto& i : items) check(page, i.card);
}

TEST(MenuTables_Cards, EveryBeltCardHasACatalogueRecordAndOnlyTheTouchPanelCardsLackOne) {
    auto catalogue = catalogueNames();
    for (const auto& [list, items] : tables().lists)
        for (const auto& i : items) {
            if (i.card.empty()) continue;
            // Comparing the two conditions checks both directions at once: a card of "ktouchmenu"
            // must lack a record, and a card of another list must have one.
            EXPECT_EQ(catalogue.count(i.card) == 1, list != "ktouchmenu") << list << " " << i.card;
        }
    for (const auto& [page, items] : tables().legendPages)
        for (const auto& i : items) EXPECT_TRUE(catalogue.count(i.card)) << page << " " << i.card;

    // Unwired rows put an empty name into this set, which does no harm because only catalogue
    // names are looked up in it. Legend pages are left out on purpose of the comparison: "gavvEX"
    // counts as not offered below although the "legend" page has it.
    std::set<std::string> inLists;
    for (const auto& [list, items] : tables().lists)
        for (const auto& i : items) inLists.insert(i.card);
    std::set<std::string> notOffered;
    for (const auto& name : catalogue)
        if (!inLists.count(name)) notOffered.insert(name);
    EXPECT_EQ(notOffered, (std::set<std::string>{"geiz", "zerooneFN", "saberFN", "reviFN", "viceFN", "geatsFN", "legendFN",
                                                 "tycoon", "tycoonFN", "buffa", "buffaFN", "nago", "nagoFN", "ziin",
                                                 "kekera", "kyuun", "glare", "gazer", "beroba", "gavvEX"}));
}

TEST(MenuTables_Cards, FinishGroupsHoldOnlyAttackAndFinalCards) {
    auto kinds = cardKinds();
    for (const char* group : {"heisei1Finish", "heisei2Finish", "heisei3Finish", "heisei4Finish"})
        for (const auto& card : cardsOf(group)) {
            // at throws for a card without a record, so this test relies on every card of the
            // finish groups being in the catalogue.
            const auto& kind = kinds.at(card);
            EXPECT_TRUE(kind != "kamenride" && kind != "formride") << group << " " << card << " is " << kind;
        }
    auto showa = cardsOf("showa");
    for (const auto& card : cardsOf("heisei4Finish")) EXPECT_TRUE(showa.count(card)) << card;
    // The "heisei4Finish" list does place menuItemZxFA, but without a card, so cardsOf leaves it
    // out. Wiring it would break this check and the count of 15 wired items.
    EXPECT_FALSE(cardsOf("heisei4Finish").count("zxFA"));
}

TEST(MenuTables_Cards, SevenRiserCardsStandInNoOtherList) {
    std::set<std::string> elsewhere;
    for (const auto& [list, items] : tables().lists)
        if (list != "kamenriser")
            for (const auto& i : items) elsewhere.insert(i.card);
    // Of the 27 riser cards, 20 also stand in some other list and these seven do not. Legend pages
    // are not searched.
    std::set<std::string> onlyRiser;
    for (const auto& card : cardsOf("kamenriser")) {
        EXPECT_TRUE(card.ends_with("EX")) << card;
        if (!elsewhere.count(card)) onlyRiser.insert(card);
    }
    EXPECT_EQ(onlyRiser, (std::set<std::string>{"zerooneEX", "saberEX", "reviEX", "viceEX", "geatsEX", "gotchardEX", "legendEX"}));
}

TEST(MenuTables_LegendPages, HoldSixtyEightItemsNamedAfterTheCardBarTen) {
    // 30, 26 and 12 make the 68 items. The size check below comes first, and at then throws for a
    // page whose name is not one of these three.
    const std::map<std::string, size_t> counts = {{"legend", 30}, {"legendFinal", 26}, {"legendOther", 12}};
    const std::map<std::string, std::string> otherwise = {
        {"gavvEX", "menuItemGavv"},          {"geatsFN", "menuItemGeatsIX"},      {"reviFN", "menuItemReviultimate"},
        {"viceFN", "menuItemViceultimate"},  {"zerooneFN", "menuItemZerooneFinal"}, {"buildFN", "menuItemBuildGenius"},
        {"exaidFN", "menuItemExaidFinal"},   {"tycoonFN", "menuItemTycoonbujin"}, {"buffaFN", "menuItemBuffafever"},
        {"nagoFN", "menuItemNagofantasy"}};
    ASSERT_EQ(tables().legendPages.size(), 3u);
    for (const auto& [page, items] : tables().legendPages) {
        EXPECT_EQ(items.size(), counts.at(page)) << page;
        for (const auto& i : items) {
            auto o = otherwise.find(i.card);
            EXPECT_EQ(i.item, o == otherwise.end() ? itemNameFor(i.card) : o->second) << i.card;
        }
    }
    // The first and last rows are pinned because the count and name checks above would pass in
    // whatever order the rows stood.
    EXPECT_EQ(tables().legendPages.at("legend").front().card, "gavvEX");
    EXPECT_EQ(tables().legendPages.at("legendOther").back().card, "kyuun");
}

TEST(MenuTables_LogoBar, OffersOneLogoPerSeriesListAndEveryListIsAskedForBySomething) {
    EXPECT_EQ(tables().page(1).size(), 11u);
    EXPECT_EQ(tables().page(2).size(), 11u);
    EXPECT_EQ(tables().page(3).size(), 4u);
    EXPECT_EQ(tables().page(1).front().logo, "menuSeriDecade");
    EXPECT_EQ(tables().page(3).front().menu, "heisei1Finish");
    // No logo asks for these three, so they are put in by hand. The first two are the unit menus'
    // lists; "kamenriser" is what the stored menu "kamenrisermenu" shows.
    std::set<std::string> askedFor = {"ktouchmenu", "kamenriser", "none"};
    for (const auto& logo : tables().logos) {
        EXPECT_TRUE(seriesAndFinishLists.count(logo.menu)) << logo.menu;
        askedFor.insert(logo.menu);
    }
    // Equality works both ways: a new list that nothing asks for fails here, and so does a logo
    // whose list is gone. The pages hold 11 + 11 + 4 = 26 logos for 26 series and finish lists, so
    // none can share a list without leaving another one out.
    EXPECT_EQ(askedFor, std::set<std::string>(tables().listNames.begin(), tables().listNames.end()));
}

// The card lists, the menu base and the logo bar in the library are made from these tables.
TEST(MenuTables_Library, PlacesExactlyTheTablesItemsInWiringOrder) {
    const auto& lib = shippedLibrary();
    for (const auto& [list, items] : tables().lists) {
        const auto* cls = lib.clipClass("menuchild_" + list);
        ASSERT_NE(cls, nullptr) << list;
        EXPECT_EQ(cls->behaviour, "menuchild");
        // Must stop the test on a mismatch, since the loop below indexes both vectors with the
        // same i. It compares position by position, so a changed row order fails even when the
        // names are the same.
        ASSERT_EQ(cls->placements.size(), items.size()) << list;
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(cls->placements[i].name, items[i].item) << list;
    }
    const auto* base = lib.clipClass("Symbol16");
    ASSERT_NE(base, nullptr);
    for (const auto& [page, items] : tables().legendPages)
        for (const auto& i : items) {
            const auto* p = base->placement(i.item);
            ASSERT_NE(p, nullptr) << i.item;
            // First and last frame are both the page's labelled frame, so an item exists on its
            // own legend page and on no other frame.
            EXPECT_EQ(p->first, *base->frameOf(page));
            EXPECT_EQ(p->last, *base->frameOf(page));
        }
    const auto* bar = lib.clipClass("menuItemSelect_logo");
    ASSERT_NE(bar, nullptr);
    for (const auto& logo : tables().logos) {
        const auto* p = bar->placement(logo.logo);
        ASSERT_NE(p, nullptr) << logo.logo;
        // A logo's page number is used directly as its frame number in the bar: a page 2 logo is
        // placed on frame 2 alone.
        EXPECT_EQ(p->first, logo.page);
        EXPECT_EQ(p->last, logo.page);
    }
}

// One malformed card_lists.tsv, given as its whole text, and the part of the error message that
// must name the file, the line and the fault.
struct BadTable {
    const char* what;
    const char* cardLists;
    const char* message;
};

void PrintTo(const BadTable& b, std::ostream* os) { *os << b.what; }

class MenuTables_Errors : public ::testing::TestWithParam<BadTable> {};

TEST_P(MenuTables_Errors, NameTheFileAndLine) {
    // The process id keeps test processes that run side by side out of each other's folder. Cases
    // within one process share the name, which is why each removes the folder at its end.
    auto dir = std::filesystem::temp_directory_path() / ("menus_tables_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const char* f : {"legend_pages.tsv", "logo_bar.tsv"}) std::filesystem::copy_file(tablesDir / f, dir / f, std::filesystem::copy_options::overwrite_existing);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file. A named stream could still hold the text in its buffer when the loader reads it.
    std::ofstream(dir / "card_lists.tsv") << GetParam().cardLists;
    try {
        (void)menus::loadMenuTables(dir);
        // ADD_FAILURE records the failure without leaving the function, so the folder is still
        // removed.
        ADD_FAILURE() << GetParam().what << " loaded";
    } catch (const platform::LibraryError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuTables_Errors,
    ::testing::Values(BadTable{"an item twice", "list\titem\tcard\na\tmenuItemX\tx\na\tmenuItemX\ty\n", "card_lists.tsv:3: item \"menuItemX\" stands twice"},
                      BadTable{"a card twice", "list\titem\tcard\na\tmenuItemX\tx\na\tmenuItemY\tx\n", "card_lists.tsv:3: card \"x\" stands twice"},
                      BadTable{"a list split", "list\titem\tcard\na\tmenuItemX\tx\nb\tmenuItemY\ty\na\tmenuItemZ\tz\n", "card_lists.tsv:4: \"a\": its rows must stand together"},
                      BadTable{"an empty list with items", "list\titem\tcard\nnone\t\t\nnone\tmenuItemX\tx\n", "card_lists.tsv:3: \"none\" was given as a list without items"},
                      BadTable{"a card without an item", "list\titem\tcard\na\t\tx\n", "card_lists.tsv:2: column item: empty"}));

}  // namespace
