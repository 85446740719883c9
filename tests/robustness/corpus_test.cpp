// The fuzz corpus replayed: every nasty input kept under corpus/<reader>/ (made by hand or found
// by the fuzzers in fuzz/) goes through the fuzzers' own harness, which wants it taken or refused
// with one message naming the place; and the refusals that matter most say exactly what.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

const fs::path corpus = fs::path(CARDBELT_TEST_DIR) / "robustness" / "corpus";

// Reads the file in binary, so that odd bytes and line ends reach the reader unchanged. A file
// that cannot be opened gives an empty string, not an error.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Directory order is unspecified, so the paths are sorted to replay the cases in the same order on
// every machine. A reader without a folder makes the iterator throw.
std::vector<fs::path> casesOf(const std::string& reader) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(corpus / reader)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Robustness_Corpus, EveryKeptInputIsTakenOrRefusedWithItsPlace) {
    // The first member is both the folder under corpus/ and the name shown in a failure; a new
    // reader needs its folder as well as its row here.
    const std::pair<const char*, std::function<std::string(std::string_view)>> readers[] = {
        {"library", harness::feedLibrary},
        {"table", harness::feedTable},
        {"root_tables", harness::feedRootTables},
        {"menu_tables", harness::feedMenuTables},
        {"script", [](std::string_view s) { return harness::feedScript(s); }},
    };
    for (const auto& [reader, feed] : readers) {
        auto cases = casesOf(reader);
        // Without this check an empty folder would pass, since the loop below would have nothing
        // to feed.
        EXPECT_FALSE(cases.empty()) << reader;
        for (const auto& file : cases) EXPECT_EQ(feed(slurp(file)), "") << reader << "/" << file.filename().string();
    }
}

TEST(Robustness_Corpus, LibraryRefusalsSayWhatIsWrongAndWhere) {
    // libraryRefusal is given only the text, so the refusals name this path and not the corpus
    // file the text was read from.
    const std::string file = CARDBELT_LIBRARY_DIR "/fuzz.json";
    // `message` is a fragment searched for anywhere in the refusal. Rows that end in ": " pin the
    // file and the field but leave the reason after them open.
    struct Case {
        const char* name;
        std::string message;
    } cases[] = {
        {"tree_explosion.json", file + ": class level2: field children: would make more than 100000 clips"},
        {"places_itself.json", file + ": class b: field children[0].class: places itself through a"},
        {"family_table_is_a_device.json", file + ": field families[0].table: /dev/zero: cannot be read (not a file)"},
        {"family_table_is_a_folder.json", file + ": field families[0].table: "},
        {"family_table_missing.json", "none.tsv: cannot be read"},
        {"family_no_column.json", file + ": field families[0].column: "},
        {"value_twice.json", file + ": field values: \"x\" is defined twice"},
        {"value_is_a_class.json", file + ": field values: \"x\" is defined twice"},
        {"deep_nesting.json", file + ": field clips: must be an object"},
        {"not_json.json", file + ":1: not valid JSON"},
        {"not_an_object.json", file + ": must be an object"},
        {"number_too_large.json", file + ":2: a number out of range"},
        {"root_with_one_frame.json", file + ": class AppRoot: field behaviour: AppRoot has no frame 2"},
    };
    // No fragment is empty, so an empty answer fails the first check: each of these inputs has to
    // be refused.
    for (const Case& c : cases) {
        std::string got = harness::libraryRefusal(slurp(corpus / "library" / c.name));
        EXPECT_NE(got.find(c.message), std::string::npos) << c.name << "\n got: " << got << "\nwant: " << c.message;
        EXPECT_EQ(got.find('\n'), std::string::npos) << c.name << ": one line";
    }
}

}  // namespace
