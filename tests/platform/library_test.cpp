// Loading, validating and making from the asset library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/printable.h"
#include "platform/table.h"
#include "world.h"

using testing_world::World;

namespace {

// Feeds the asset library small JSON texts and tables and checks what it makes of them or the
// error it refuses them with. Most tests run a table of cases, with a new library for each case so
// that nothing loaded earlier can affect the next. Faults in a single text come out of loading,
// while those that need every class, sound and behaviour to be known come out of validation, which
// runs on a stage after all loading is done. Table tests either parse text directly or write files
// to a temporary directory that relative table names are resolved against.
struct BadData {
    const char* json;
    const char* message;  // expected to appear in the error
};

TEST(Library, MalformedDataIsRejectedNamingFileClassAndField) {
    const BadData cases[] = {
        {"{\n  \"clips\": {\n    \"a\": {\"frames\": 2,}\n  }\n}", "fixture.json:3: not valid JSON"},
        {R"({"clips": {"a": {"framez": 2}}})", "fixture.json: class a: field framez: unknown field"},
        {R"({"clips": {"a": {"frames": 0}}})", "class a: field frames: must be from 1"},
        {R"({"clips": {"a": {"frames": 2, "labels": {"x": 3}}}})", "class a: field labels.x: must be from 1 to 2"},
        {R"({"clips": {"a": {"stops": ["nowhere"]}}})", "class a: field stops: no label \"nowhere\""},
        {R"({"clips": {"a": {"children": [{"class": "b"}]}}})", "class a: field children[0].name: is missing"},
        {R"({"clips": {"a": {"children": [{"name": "x", "class": "b"}, {"name": "x", "class": "b"}]}, "b": {}}})",
         "class a: field children[1].name: \"x\" is placed twice"},
        {R"({"clips": {"a": {"draw": [{"shape": "star"}]}}})", "class a: field draw[0].shape: must be rect, ellipse or text"},
        {R"({"clips": {"a": {"draw": [{"shape": "rect", "fill": "red"}]}}})", "class a: field draw[0].fill: must be a colour"},
        {R"({"sounds": {"sClass": {}}})", "class sClass: field durationMs: is missing"},
        {R"({"clips": {"a": {}}, "sounds": {"a": {"durationMs": 1}}})", "class a: defined twice"},
        {R"({"families": [{"table": "missing.tsv", "column": "name", "template": "t"}]})", "missing.tsv: cannot be read"},
        {R"([1, 2])", "fixture.json: must be an object"},
    };
    for (const auto& c : cases) {
        platform::Library lib;
        try {
            lib.loadString(c.json, "fixture.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const platform::LibraryError& e) {
            // Only a part of the message is looked for, so a case can leave out the file name or
            // the rest of the wording.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what() << "\nwanted: " << c.message;
        }
    }
}

// Asks for a frame label in its constructor, so making it for a class without "active" fails at
// once, before any frame is played.
class ScriptsMissingLabel : public platform::Clip {
public:
    explicit ScriptsMissingLabel(platform::ClipInit init) : Clip(std::move(init)) { onFrame("active", [] {}); }
};
// Declares in its constructor a child it needs, so that validation can refuse a class that does
// not place it.
class ExpectsMissingChild : public platform::Clip {
public:
    explicit ExpectsMissingChild(platform::ClipInit init) : Clip(std::move(init)) { expectChild("areaCard"); }
};

// Reaches arm.hand in code, not by its fixed names: a failure names the class that lacks the child.
class ReachesNestedChild : public platform::Clip {
public:
    // The two lookups can fail for different classes: without "arm" the error names the class
    // using the behaviour, and without "hand" it names the class that "arm" is made from.
    explicit ReachesNestedChild(platform::ClipInit init) : Clip(std::move(init)) {
        (void)child<platform::Container>("arm").child<platform::Clip>("hand");
    }
};

TEST(Library, ValidationRejectsWhatTheWholeLibraryCannotMake) {
    // In the second case a places b and b places a, so making either would never end. In the last,
    // "arm" is placed on frame 2 alone, so the constructor, which looks on frame 1, does not find
    // it although the class does place it.
    const BadData cases[] = {
        {R"({"clips": {"a": {"children": [{"name": "x", "class": "ghost"}]}}})", "class a: field children[0].class: no clip class \"ghost\""},
        {R"({"clips": {"a": {"children": [{"name": "x", "class": "b"}]}, "b": {"children": [{"name": "y", "class": "a"}]}}})", "places itself"},
        {R"({"clips": {"a": {"behaviour": "Nobody"}}})", "class a: field behaviour: no behaviour \"Nobody\" is registered"},
        {R"({"clips": {"slot": {"behaviour": "Labels"}}})", "class slot: field behaviour: class slot has no label \"active\""},
        {R"({"clips": {"slot": {"behaviour": "Children"}}})", "class slot: field behaviour: class slot places no child \"areaCard\""},
        {R"({"clips": {"slot": {"behaviour": "Nested"}}})", "class slot: field behaviour: class slot places no child \"arm\""},
        {R"({"clips": {"slot": {"behaviour": "Nested", "children": [{"name": "arm", "class": "bare"}]}, "bare": {}}})",
         "class slot: field behaviour: class bare places no child \"hand\""},
        {R"({"clips": {"slot": {"behaviour": "Nested", "frames": 2, "children": [{"name": "arm", "class": "bare", "frames": [2, 2]}]},
                        "bare": {}}})",
         "class slot: field behaviour: class slot has no child \"arm\" on frame 1"},
    };
    for (const auto& c : cases) {
        platform::Library lib;
        // All three behaviours are registered for every case, so the name in the data alone
        // decides which one is used, and "Nobody" stays unknown.
        lib.registerClass<ScriptsMissingLabel>("Labels");
        lib.registerClass<ExpectsMissingChild>("Children");
        lib.registerClass<ReachesNestedChild>("Nested");
        // Loading stands outside the try block because these texts must load without error; the
        // refusal has to come from validation.
        lib.loadString(c.json, "fixture.json");
        platform::headless::RecordingAudio audio;
        platform::headless::ScriptedHttp http;
        platform::Stage stage(lib, audio, http);
        try {
            lib.validate(stage);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const platform::LibraryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what() << "\nwanted: " << c.message;
        }
    }
}

// What a behaviour reaches by fixed names is checked against the data of each class using it, and
// told under the class whose data lacks it, with its file.
TEST(Library, ValidationRefusesDataWithoutWhatABehaviourReachesByAFixedName) {
    // The parts shared by all cases: "run" is a label on bodyClass, and arm holds one of those as
    // "hand" on its first frame.
    const std::string good = R"("bodyClass": {"frames": 2, "labels": {"run": 2}},
                                "arm": {"children": [{"name": "hand", "class": "bodyClass", "frames": [1, 1]}]})";
    // The class using the behaviour: it needs the label "active", the sound, arm.hand's "run" and
    // the class it draws as.
    const std::string standIn = R"(, "standIn": {})";
    // Here "arm" stands on frame 2 only and is still accepted, because fixed names are checked
    // against all the class places and not just against its first frame.
    const std::string handle = R"("handle": {"behaviour": "Reacher", "frames": 2, "labels": {"active": 2},
                                           "children": [{"name": "arm", "class": "arm", "frames": [2, 2]}]})" + standIn;
    // Swaps the first occurrence of a piece of the good text for another, to break one thing at a
    // time. The piece must occur exactly as written: if find gives npos, replace throws
    // std::out_of_range and the test fails instead of quietly checking unbroken data.
    auto without = [&](const std::string& what, const std::string& instead) {
        std::string d = handle;
        d.replace(d.find(what), what.size(), instead);
        return d;
    };
    const struct {
        std::string clip;
        bool withSound;
        // The whole error text, or empty for the one case that must be accepted.
        std::string message;
    } cases[] = {
        {handle, true, ""},
        {handle, false, "main.json: class handle: field behaviour: its behaviour Reacher plays the sound \"beepClass\", which the library does not hold"},
        {without(R"("labels": {"active": 2},)", ""), true, "main.json: class handle: field labels: no label \"active\", which its behaviour Reacher goes to"},
        {without(R"("name": "arm")", R"("name": "leg")"), true, "main.json: class handle: field children: no child \"arm\", which its behaviour Reacher reaches"},
        {without(R"("class": "arm")", R"("class": "bodyClass")"), true,
         "main.json: class bodyClass: field children: no child \"hand\", which the behaviour of handle reaches"},
        {without(standIn, ""), true,
         "main.json: class handle: field behaviour: its behaviour Reacher uses the clip class \"standIn\", which the library does not hold"},
    };
    for (const auto& c : cases) {
        platform::Library lib;
        // The factory makes a plain clip that looks nothing up, so a complaint can only come from
        // the names declared beside it.
        lib.registerBehaviour("Reacher", [](platform::ClipInit init) { return std::make_shared<platform::Clip>(std::move(init)); },
                              platform::FixedNames().sound("beepClass").clip("standIn").labels({"active"}).child("arm.hand", {"run"}));
        lib.loadString(std::string(R"({"clips": {)") + good + "," + c.clip + "}}", "main.json");
        // The sound comes from a second file, which shows that validation looks across everything
        // loaded. When it is left out, the error still names main.json, where the class that needs
        // it is defined.
        if (c.withSound) lib.loadString(R"({"sounds": {"beepClass": {"durationMs": 5}}})", "sounds.json");
        platform::headless::RecordingAudio audio;
        platform::headless::ScriptedHttp http;
        platform::Stage stage(lib, audio, http);
        try {
            lib.validate(stage);
            // Reached only when validation accepts the data, which is right for the case with an
            // empty message and a failure for the others.
            EXPECT_EQ(c.message, "") << "accepted: " << c.clip;
        } catch (const platform::LibraryError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // A label the child's class lacks, told under that class and its own file.
    platform::Library lib;
    // Of the two labels declared for the child, the data has "run" but not "rest", so the error
    // must pick out the second.
    lib.registerBehaviour("Reacher", [](platform::ClipInit init) { return std::make_shared<platform::Clip>(std::move(init)); },
                          platform::FixedNames().child("arm.hand", {"run", "rest"}));
    // The child's class and the class using the behaviour are loaded from different files, so the
    // expected parts.json shows that the error follows the class lacking the label and not the one
    // that asks for it.
    lib.loadString(std::string(R"({"clips": {)") + good + "}}", "parts.json");
    lib.loadString(R"({"clips": {"handle": {"behaviour": "Reacher", "children": [{"name": "arm", "class": "arm"}]}}})", "main.json");
    platform::headless::RecordingAudio audio;
    platform::headless::ScriptedHttp http;
    platform::Stage stage(lib, audio, http);
    try {
        lib.validate(stage);
        ADD_FAILURE() << "a missing label on a child was accepted";
    } catch (const platform::LibraryError& e) {
        EXPECT_EQ(std::string(e.what()), "parts.json: class bodyClass: field labels: no label \"rest\", which the behaviour of handle goes to");
    }
}

// Table text is UTF-8: a byte that breaks it is told with its line and its column in characters.
TEST(Library, ATableOfTextThatIsNotUtf8IsRefusedWithLineAndColumn) {
    // Each text is paired with its whole error, or with an empty string if it must be accepted.
    // Columns start at 1 and count characters, not bytes, with a tab counting as one: in "kuuga",
    // tab, "bad " the bad byte comes after ten characters, so it is at column 11. In the next case
    // the two-byte letter counts once, which puts the stray byte at column 3 and not 4.
    const std::pair<std::string, std::string> cases[] = {
        {"name\tnote\nkuuga\tfine\n", ""},
        {"name\tnote\nk\xc3\xbcuga\t\xe2\x80\x94 \xf0\x9f\x83\x8f\n", ""},  // two-, three- and four-byte characters
        {"name\tnote\nkuuga\tbad \xff\n", "t.tsv:2:11: not valid UTF-8"},
        {"name\tn\xc3\xbcte\nk\xc3\xbc\x80ga\tx\n", "t.tsv:2:3: not valid UTF-8"},  // a stray continuation byte
        {"na\xc0\x80me\n", "t.tsv:1:3: not valid UTF-8"},                           // an overlong NUL
        {"name\n\xe0\x80\xaf\n", "t.tsv:2:1: not valid UTF-8"},                     // an overlong slash
        {"name\nx\xed\xa0\x80\n", "t.tsv:2:2: not valid UTF-8"},                    // a surrogate
        {"name\n\xf4\x90\x80\x80\n", "t.tsv:2:1: not valid UTF-8"},                // past U+10FFFF
        {"name\nabc\xe2\x80\n", "t.tsv:2:4: not valid UTF-8"},                       // cut short at the line's end
        {"name\nabc\xe2\x80\r\n", "t.tsv:2:4: not valid UTF-8"},
    };
    for (const auto& [text, message] : cases) {
        try {
            (void)platform::parseTable(text, "t.tsv");
            EXPECT_EQ(message, "") << "accepted: " << text;
        } catch (const platform::LibraryError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

// A byte order mark at the head of a table (an editor may write one) is skipped, so the first
// column keeps its name and columns count from after it; anywhere else it is text like any other.
TEST(Library, ATableSkipsAByteOrderMarkAtItsHeadOnly) {
    const std::string bom = "\xEF\xBB\xBF";
    // The header line ends in CRLF and the rows in LF, so the exact header check also shows that
    // no carriage return stays on "note".
    platform::Table t = platform::parseTable(bom + "name\tnote\r\nkuuga\tfine\n" + bom + "agito\tx\n", "t.tsv");
    EXPECT_EQ(t.header, (std::vector<std::string>{"name", "note"}));
    // Looking the column up by name works only if the mark was taken off the header; otherwise the
    // first column would be called something else.
    EXPECT_EQ(t.rows.at(0).at(t.column("name")), "kuuga");
    EXPECT_EQ(t.rows.at(1).at(0), bom + "agito");
    struct Case {
        std::string text;
        // One field serves both outcomes, since a case gives either a header or an error, and each
        // is compared whole.
        std::string first;  // the first column's name, or the refusal
    } cases[] = {
        {bom + bom + "name\n", bom + "name"},  // one mark is skipped
        {"\n" + bom + "name\n", bom + "name"},  // at the head of the text, not of the first line that counts
        {bom + "\n" + "name\n", "name"},
        {bom, "t.tsv: no header line"},
        {bom + "na\xc0\x80me\n", "t.tsv:1:3: not valid UTF-8"},
    };
    for (const auto& c : cases) {
        try {
            // The texts are passed through printable for the failure message, because a byte order
            // mark would otherwise not show in it.
            EXPECT_EQ(platform::parseTable(c.text, "t.tsv").header.at(0), c.first) << platform::printable(c.text);
        } catch (const platform::LibraryError& e) {
            EXPECT_EQ(std::string(e.what()), c.first) << platform::printable(c.text);
        }
    }
}

TEST(Library, MakingAnUnknownNameThrowsBeforeAnythingIsMade) {
    World w(R"({"clips": {"root": {}}, "sounds": {"beepClass": {"durationMs": 5}}, "values": ["plain"]})");
    w.start("root");
    // Counted after the root is started, so that the comparison below shows a failed request
    // leaves no extra live clip behind.
    int before = w.stage->liveClips();
    EXPECT_THROW((void)w.stage->makeClip("nothing"), platform::AssetNotFound);
    EXPECT_THROW((void)w.stage->makeSound("nothingClass"), platform::AssetNotFound);
    EXPECT_EQ(w.stage->liveClips(), before);
    // Unlike the unknown names above, "plain" is in the library, so asking for it is no error and
    // gives null. The same goes for asking for a known name as the wrong kind: a sound as a clip,
    // or a clip as a sound.
    EXPECT_EQ(w.stage->makeClip("plain"), nullptr) << "an entry that is not a class gives nothing";
    EXPECT_EQ(w.stage->makeClip("beepClass"), nullptr);
    EXPECT_EQ(w.stage->makeSound("root"), nullptr);
    EXPECT_NE(w.stage->makeSound("beepClass"), nullptr);
}

TEST(Library, FamiliesGenerateClassesAndSoundsFromTables) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    auto dir = std::filesystem::temp_directory_path() / ("cardbelt_lib_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, closed at the end of the statement, so the table is fully on disk
    // before the library reads it.
    std::ofstream(dir / "cards.tsv") << "name\tnote\nkuuga\tx\n\tempty rows are skipped\nagito\ty\nkuugaRisingFA1\tz\nheisei1Finish\tw\n";
    std::ofstream(dir / "sounds.tsv") << "name\tdurationMs\nbeep\t120\n";
    std::ofstream(dir / "bad.tsv") << "name\tdurationMs\nbeep\t120\nboop\n";
    platform::Library lib;
    // The JSON is passed as text and lib.json is never written; its path serves to find the tables
    // beside it. A class is named prefix, cell, suffix: "kuuga" gives c_kuuga, and "beep" gives
    // beepClass. The family with a template makes clips, the one with a duration column makes
    // sounds.
    lib.loadString(R"J({"templates": {"card": {"frames": 7, "draw": [{"shape": "text", "text": "card {name} ({class})"},
                                                                    {"shape": "text", "text": "{title}"}]}},
                       "families": [{"table": "cards.tsv", "column": "name", "prefix": "c_", "template": "card"},
                                    {"table": "sounds.tsv", "column": "name", "suffix": "Class", "durationColumn": "durationMs"}]})J",
                   dir / "lib.json");
    // An ASSERT, because the lines below dereference the class and must not run if it is missing.
    ASSERT_NE(lib.clipClass("c_kuuga"), nullptr);
    EXPECT_EQ(lib.clipClass("c_agito")->frames, 7);
    EXPECT_EQ(lib.clipClass("c_kuuga")->shapes[0].text, "card kuuga (c_kuuga)");
    // {title}: the value as a reader reads it, words split at the capitals, the first one capital.
    EXPECT_EQ(lib.clipClass("c_kuuga")->shapes[1].text, "Kuuga");
    // A run of capitals stays together: the value is split before "Rising" and before "FA1", but
    // not between F and A.
    EXPECT_EQ(lib.clipClass("c_kuugaRisingFA1")->shapes[1].text, "Kuuga Rising FA1");
    // A digit starts no new word, so "heisei1" stays whole.
    EXPECT_EQ(lib.clipClass("c_heisei1Finish")->shapes[1].text, "Heisei1 Finish");
    // Five data rows give four clips: the one with an empty name is skipped, and the sound family
    // adds no clip names.
    EXPECT_EQ(lib.clipNames().size(), 4u);
    EXPECT_EQ(lib.soundClass("beepClass")->durationMs, 120);
    try {
        // The third line of bad.tsv, counting the header as the first, has a name but no duration
        // cell.
        platform::Library other;
        other.loadString(R"({"families": [{"table": "bad.tsv", "column": "name", "suffix": "Class", "durationColumn": "durationMs"}]})",
                         dir / "lib.json");
        ADD_FAILURE() << "a short row was accepted";
    } catch (const platform::LibraryError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.tsv:3: 1 cell where the header has 2"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

// {title} with a table of readings: a run-together word as the table reads it, wherever it stands
// in the value and however its first letter is written; the other words split as before.
TEST(Library, TitlesReadRunTogetherWordsAsTheirTableSays) {
    auto dir = std::filesystem::temp_directory_path() / ("cardbelt_lib_titles_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The values put a listed word alone, before a capital, and before an underscore, with two
    // that hold no listed word as a control.
    std::ofstream(dir / "forms.tsv") << "form\ndarkdecade\nblackrxRobo\ntheBeeMasked\nheisei1Finish\nkuuga\nzx_fa\n";
    std::ofstream(dir / "titles.tsv") << "word\treading\ndarkdecade\tDark Decade\nblackrx\tBlack RX\nheisei1\tHeisei 1\nzx\tZX\n";
    std::ofstream(dir / "capital.tsv") << "word\treading\nDarkdecade\tDark Decade\n";
    std::ofstream(dir / "short.tsv") << "word\treading\nzx\t\n";
    const std::string tmpl = R"("templates": {"f": {"draw": [{"shape": "text", "text": "{title}"}]}})";
    // Builds a library text with one family over forms.tsv. The second argument says what the
    // family makes, a clip from the template unless told otherwise, so the same builder can also
    // produce the sound family refused at the end.
    auto family = [&](const std::string& titles, const std::string& more = R"("template": "f")") {
        return "{" + tmpl + R"(, "families": [{"table": "forms.tsv", "column": "form", "prefix": "f_", )" + more +
               R"(, "titles": ")" + titles + R"("}]})";
    };
    platform::Library lib;
    lib.loadString(family("titles.tsv"), dir / "lib.json");
    // In blackrxRobo the listed "blackrx" becomes "Black RX" and the rest is split as usual,
    // giving "Black RX Robo". Heisei1 now gets a space from its reading, which the capitals alone
    // would not give. In zx_fa the underscore turns into a space, and "fa" stays small because
    // only the first word is given a capital.
    const std::pair<const char*, const char*> read[] = {{"f_darkdecade", "Dark Decade"}, {"f_blackrxRobo", "Black RX Robo"},
                                                        {"f_theBeeMasked", "The Bee Masked"}, {"f_heisei1Finish", "Heisei 1 Finish"},
                                                        {"f_kuuga", "Kuuga"}, {"f_zx_fa", "ZX fa"}};
    for (const auto& [cls, title] : read) {
        ASSERT_NE(lib.clipClass(cls), nullptr) << cls;
        EXPECT_EQ(lib.clipClass(cls)->shapes[0].text, title) << cls;
    }
    // Here the first field holds the name of a titles table, not JSON; the loop passes it to the
    // family builder.
    const BadData bad[] = {
        {"capital.tsv", "capital.tsv:2: the word \"Darkdecade\" is matched in small letters"},
        {"short.tsv", "short.tsv:2: a word and its reading are both needed"},
        {"none.tsv", "none.tsv"},
    };
    for (const auto& c : bad) {
        platform::Library other;
        try {
            other.loadString(family(c.json), dir / "lib.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const platform::LibraryError& e) {
            // Two parts are checked: where in the library text the table was asked for, and what
            // was wrong with the table itself.
            EXPECT_NE(std::string(e.what()).find("families[0].titles: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what() << "\nwanted: " << c.message;
        }
    }
    try {
        platform::Library sounds;
        // With a duration column in place of a template the family makes sounds, which draw no
        // text for a reading to go into, so the titles are refused.
        sounds.loadString(family("titles.tsv", R"("durationColumn": "form")"), dir / "lib.json");
        ADD_FAILURE() << "a sound family took readings";
    } catch (const platform::LibraryError& e) {
        EXPECT_NE(std::string(e.what()).find("families[0].titles: is for clips made from a template"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

TEST(Library, ATableIsReadOnceForAllItsUsers) {
    auto dir = std::filesystem::temp_directory_path() / ("cardbelt_lib_once_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // One row serves both families: it gives the clip a_beep and the sound beepClass.
    std::ofstream(dir / "names.tsv") << "name\tdurationMs\nbeep\t120\n";
    platform::Library lib;
    // Two families over one table, as the logos and their texts are.
    lib.loadString(R"({"templates": {"t": {}},
                       "families": [{"table": "names.tsv", "column": "name", "prefix": "a_", "template": "t"},
                                    {"table": "names.tsv", "column": "name", "suffix": "Class", "durationColumn": "durationMs"}]})",
                   dir / "lib.json");
    auto first = lib.table(dir / "names.tsv");
    // Deleting the file before the second request means that reading it again could not succeed,
    // so an answer must come from what the library kept.
    std::filesystem::remove_all(dir);
    // Gone from the disk, the table is still the one read for the families, by another spelling too.
    auto again = lib.table(dir / "." / "names.tsv");
    // This compares the handles and not the contents, so an equal second copy of the table would
    // fail here.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->rows.size(), 1u);
    EXPECT_NE(lib.clipClass("a_beep"), nullptr);
    EXPECT_NE(lib.soundClass("beepClass"), nullptr);
}

}  // namespace
