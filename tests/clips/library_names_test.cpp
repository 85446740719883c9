// The shipped library holds every class that the root and the card and animation clips can ask for
// by a rule or a table, and none of the names that must stay absent.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "app/behaviours.h"
#include "clips/card_kind_animation.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "platform/table.h"

namespace {

// The tables folder is reached from the library folder by "..", so the two must stay side by side
// on disk; moving one without the other breaks every table read here.
const std::filesystem::path kTables = std::filesystem::path(CARDBELT_LIBRARY_DIR) / "../tables";

// Reads the table from disk at each call and returns one column in row order, with repeats kept.
// Two columns taken from the same table therefore match by index, which the logo test relies on.
std::vector<std::string> column(const std::string& table, const std::string& name) {
    auto t = platform::readTable(kTables / table);
    std::vector<std::string> out;
    for (const auto& row : t.rows) out.push_back(row[t.column(name)]);
    return out;
}

// The name the catalogue lookup stores: the first "FA1", "FA2" or "FA3" made "FA", the last
// pattern present winning.
std::string storedName(const std::string& name) {
    // Each replacement starts again from the untouched name, not from the result so far, so
    // replacements do not add up. "decadeFA1" has its match at 6, and the three characters there
    // become "FA", giving "decadeFA". A name with none of the patterns comes back as it was.
    std::string out = name;
    for (const char* p : {"FA1", "FA2", "FA3"})
        if (auto at = name.find(p); at != std::string::npos) out = std::string(name).replace(at, 3, "FA");
    return out;
}

// One library is loaded for the whole suite and shared by its tests, which only query it, so their
// order does not matter. A test that changed it would affect those after it.
class ShippedLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        app::registerBehaviours(library);
        library.loadFolder(CARDBELT_LIBRARY_DIR);
        // The stage is needed for validate alone. It and the two headless services it is built on
        // end with this function, while the library stays for the tests.
        platform::headless::RecordingAudio audio;
        platform::headless::ScriptedHttp http;
        platform::Stage stage(library, audio, http);
        library.validate(stage);
    }
    static bool isClip(const std::string& name) { return library.clipClass(name) != nullptr; }
    // Returns the names themselves, in the order given, instead of a yes or no. Comparing the
    // result with an empty list makes a failure print what is missing.
    static std::vector<std::string> missingClips(const std::vector<std::string>& names) {
        std::vector<std::string> missing;
        for (const auto& n : names)
            if (!isClip(n)) missing.push_back(n);
        return missing;
    }
    static platform::Library library;
};
platform::Library ShippedLibrary::library;

TEST_F(ShippedLibrary, HoldsExactlyTheListedCardClips) {
    const auto cards = column("card_clips.tsv", "name");
    // The count is taken on the raw column because the sets compared below would hide a doubled
    // row.
    EXPECT_EQ(cards.size(), 343u);
    EXPECT_EQ(missingClips(cards), std::vector<std::string>{});
    std::set<std::string> withCardBehaviour;
    for (const auto& name : library.clipNames())
        if (library.clipClass(name)->behaviour == "CardClip") withCardBehaviour.insert(name);
    // Equal sets check both directions: a clip with the card behaviour that the table does not
    // list fails, and so does a listed clip with another behaviour.
    EXPECT_EQ(withCardBehaviour, std::set<std::string>(cards.begin(), cards.end()));
}

TEST_F(ShippedLibrary, EveryStoredCatalogueNameHasACardClipButTheThirteen) {
    const std::set<std::string> without = {"beroba", "buffa", "buffaFN", "gavvEX", "gazer", "glare", "kekera",
                                           "kyuun", "nago", "nagoFN", "tycoon", "tycoonFN", "ziin"};
    // A set, because several catalogue rows can share one stored name: "decadeFA1" and "decadeFA2"
    // both become "decadeFA".
    std::set<std::string> missing;
    for (const auto& name : column("catalogue.tsv", "name"))
        if (!isClip(storedName(name))) missing.insert(storedName(name));
    // The match is exact, so the list must also be shortened when one of these names gains a clip.
    EXPECT_EQ(missing, without);
    EXPECT_EQ(missingClips({"completecard", "complete21card", "completediendcard"}), std::vector<std::string>{});
}

TEST_F(ShippedLibrary, HoldsTheAnimationOfEveryCatalogueKindButOne) {
    const auto types = column("catalogue.tsv", "cardType");
    std::set<std::string> missing;
    // The column repeats a type for each card that has it; the set asks for each type once.
    for (const auto& t : std::set<std::string>(types.begin(), types.end()))
        if (!isClip("animation_" + t)) missing.insert(t);
    EXPECT_EQ(missing, std::set<std::string>{"finalkamenattackformride"});
    // The keys here are whole class names and are looked up as they stand, without the
    // "animation_" prefix added above.
    for (const auto& [className, frames] : clips::CardKindAnimation::kinds()) {
        (void)frames;
        EXPECT_TRUE(isClip(className)) << className;
    }
}

TEST_F(ShippedLibrary, HoldsTheLogoAndLogoTextOfEveryAnimatedCard) {
    const auto names = column("catalogue.tsv", "name");
    const auto types = column("catalogue.tsv", "cardType");
    const std::set<std::string> animated = {"kamenride", "attackride", "formride", "finalattackride", "finalformride"};
    std::vector<std::string> logos;
    for (size_t i = 0; i < names.size(); ++i) {
        // The two columns are read separately but come from the same rows, so index i is one card
        // in both.
        if (!animated.count(types[i])) continue;
        std::string logo = clips::CardKindAnimation::getNewCustomCardName(storedName(names[i]));
        // Repeats are dropped by a search that keeps the order of first appearance. A sorted set
        // would lose that order, and the comparison with the logo table below depends on it.
        if (std::find(logos.begin(), logos.end(), logo) == logos.end()) logos.push_back(logo);
    }
    EXPECT_EQ(logos, column("clips_logos.tsv", "logo")) << "the logo table follows the catalogue";
    std::vector<std::string> wanted;
    for (const auto& logo : logos) {
        wanted.push_back("logoeffect_" + logo);
        wanted.push_back("logoeffecttext_" + logo);
    }
    EXPECT_EQ(missingClips(wanted), std::vector<std::string>{});
}

TEST_F(ShippedLibrary, HoldsEveryListedAnimationFormPictureAndCardBack) {
    EXPECT_EQ(missingClips(column("animation_names.tsv", "class")), std::vector<std::string>{});
    std::vector<std::string> forms;
    for (const auto& f : column("clips_forms.tsv", "form")) forms.push_back("formbase_" + f);
    EXPECT_EQ(missingClips(forms), std::vector<std::string>{});
    EXPECT_EQ(missingClips({"animation_none", "animationform_decade", "animationform_none"}), std::vector<std::string>{});
}

TEST_F(ShippedLibrary, HoldsASoundForEveryNameOfTheSoundBank) {
    std::vector<std::string> missing;
    // A row named "abc" needs a sound class named "abcClass".
    for (const auto& name : column("sound_bank.tsv", "name"))
        if (!library.soundClass(name + "Class")) missing.push_back(name);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(ShippedLibrary, HoldsNoneOfTheAbsentNames) {
    const auto absent = column("absent_names.tsv", "class");
    // Without the count, an empty or shortened table would let the test pass with little or
    // nothing looked up.
    EXPECT_EQ(absent.size(), 29u);
    std::vector<std::string> present;
    for (const auto& name : absent)
        if (library.has(name)) present.push_back(name);
    EXPECT_EQ(present, std::vector<std::string>{});
}

}  // namespace

// The run-together words of titles.tsv are drawn as the table reads them, on every clip of the
// library, whether a family, the menu generator or a hand-made drawing writes the name.
TEST_F(ShippedLibrary, DrawsNoRunTogetherWordOfTheTitlesTable) {
    auto table = platform::readTable(kTables / "titles.tsv");
    std::map<std::string, std::string> readings;
    // The words are looked up in lower case below, so a word written with capitals in the table
    // would match nothing.
    for (const auto& row : table.rows) readings[row[table.column("word")]] = row[table.column("reading")];
    std::vector<std::string> found;
    for (const std::string& c : library.clipNames())
        for (const platform::Shape& s : library.clipClass(c)->shapes) {
            std::string word, key;
            // The added space ends the last word of the text, which would otherwise not be looked
            // up.
            for (char ch : s.text + " ") {
                // The casts keep bytes above 127 from reaching the character functions as negative
                // values, which is undefined behaviour.
                if (std::isalnum(static_cast<unsigned char>(ch))) {
                    word += ch;
                    key += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                } else {
                    // "ZX" is the reading of "zx" itself; "Zx" or "Darkdecade" is not.
                    if (auto it = readings.find(key); it != readings.end() && it->second != word) found.push_back(c + ": " + s.text);
                    word.clear();
                    key.clear();
                }
            }
        }
    EXPECT_EQ(found, std::vector<std::string>{});
    // The search above also passes when a text is not drawn at all, so these clips are checked for
    // the proper reading itself.
    const std::pair<const char*, const char*> shown[] = {
        {"formbase_darkdecade", "Dark Decade"},         {"formbase_decadecomplete21", "Decade Complete 21"},
        {"formbase_decadelegendary", "Decade Legendary"}, {"menuitem_completediendcard", "Complete Diend"},
        {"logoeffecttext_thebee", "The Bee"},            {"menuitem_blackrxRobo", "Black RX Robo"},
    };
    for (const auto& [cls, text] : shown) {
        // Stops the test here, since clipClass gives null for an unknown name and the loop below
        // would follow it.
        ASSERT_TRUE(isClip(cls)) << cls;
        bool drawn = false;
        for (const platform::Shape& s : library.clipClass(cls)->shapes) drawn = drawn || s.text == text;
        EXPECT_TRUE(drawn) << cls << " draws no \"" << text << "\"";
    }
}
