// Loading, validating and making from the asset library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/table.h"
#include "world.h"

using testing_world::World;

namespace {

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
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what() << "\nwanted: " << c.message;
        }
    }
}

class ScriptsMissingLabel : public platform::Clip {
public:
    explicit ScriptsMissingLabel(platform::ClipInit init) : Clip(std::move(init)) { onFrame("active", [] {}); }
};
class ExpectsMissingChild : public platform::Clip {
public:
    explicit ExpectsMissingChild(platform::ClipInit init) : Clip(std::move(init)) { expectChild("areaCard"); }
};

TEST(Library, ValidationRejectsWhatTheWholeLibraryCannotMake) {
    const BadData cases[] = {
        {R"({"clips": {"a": {"children": [{"name": "x", "class": "ghost"}]}}})", "class a: field children[0].class: no clip class \"ghost\""},
        {R"({"clips": {"a": {"children": [{"name": "x", "class": "b"}]}, "b": {"children": [{"name": "y", "class": "a"}]}}})", "places itself"},
        {R"({"clips": {"a": {"behaviour": "Nobody"}}})", "class a: field behaviour: no behaviour \"Nobody\" is registered"},
        {R"({"clips": {"slot": {"behaviour": "Labels"}}})", "class slot: field behaviour: class slot has no label \"active\""},
        {R"({"clips": {"slot": {"behaviour": "Children"}}})", "class slot: field behaviour: class slot places no child \"areaCard\""},
    };
    for (const auto& c : cases) {
        platform::Library lib;
        lib.registerClass<ScriptsMissingLabel>("Labels");
        lib.registerClass<ExpectsMissingChild>("Children");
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

TEST(Library, MakingAnUnknownNameThrowsBeforeAnythingIsMade) {
    World w(R"({"clips": {"root": {}}, "sounds": {"beepClass": {"durationMs": 5}}, "values": ["plain"]})");
    w.start("root");
    int before = w.stage->liveClips();
    EXPECT_THROW((void)w.stage->makeClip("nothing"), platform::AssetNotFound);
    EXPECT_THROW((void)w.stage->makeSound("nothingClass"), platform::AssetNotFound);
    EXPECT_EQ(w.stage->liveClips(), before);
    EXPECT_EQ(w.stage->makeClip("plain"), nullptr) << "an entry that is not a class gives nothing";
    EXPECT_EQ(w.stage->makeClip("beepClass"), nullptr);
    EXPECT_EQ(w.stage->makeSound("root"), nullptr);
    EXPECT_NE(w.stage->makeSound("beepClass"), nullptr);
}

TEST(Library, FamiliesGenerateClassesAndSoundsFromTables) {
    auto dir = std::filesystem::temp_directory_path() / ("cardbelt_lib_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "cards.tsv") << "name\tnote\nkuuga\tx\n\tempty rows are skipped\nagito\ty\nkuugaRisingFA1\tz\nheisei1Finish\tw\n";
    std::ofstream(dir / "sounds.tsv") << "name\tdurationMs\nbeep\t120\n";
    std::ofstream(dir / "bad.tsv") << "name\tdurationMs\nbeep\t120\nboop\n";
    platform::Library lib;
    lib.loadString(R"J({"templates": {"card": {"frames": 7, "draw": [{"shape": "text", "text": "card {name} ({class})"},
                                                                    {"shape": "text", "text": "{title}"}]}},
                       "families": [{"table": "cards.tsv", "column": "name", "prefix": "c_", "template": "card"},
                                    {"table": "sounds.tsv", "column": "name", "suffix": "Class", "durationColumn": "durationMs"}]})J",
                   dir / "lib.json");
    ASSERT_NE(lib.clipClass("c_kuuga"), nullptr);
    EXPECT_EQ(lib.clipClass("c_agito")->frames, 7);
    EXPECT_EQ(lib.clipClass("c_kuuga")->shapes[0].text, "card kuuga (c_kuuga)");
    // {title}: the value as a reader reads it, words split at the capitals, the first one capital.
    EXPECT_EQ(lib.clipClass("c_kuuga")->shapes[1].text, "Kuuga");
    EXPECT_EQ(lib.clipClass("c_kuugaRisingFA1")->shapes[1].text, "Kuuga Rising FA1");
    EXPECT_EQ(lib.clipClass("c_heisei1Finish")->shapes[1].text, "Heisei1 Finish");
    EXPECT_EQ(lib.clipNames().size(), 4u);
    EXPECT_EQ(lib.soundClass("beepClass")->durationMs, 120);
    try {
        platform::Library other;
        other.loadString(R"({"families": [{"table": "bad.tsv", "column": "name", "suffix": "Class", "durationColumn": "durationMs"}]})",
                         dir / "lib.json");
        ADD_FAILURE() << "a short row was accepted";
    } catch (const platform::LibraryError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.tsv:3: 1 cell where the header has 2"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

TEST(Library, ATableIsReadOnceForAllItsUsers) {
    auto dir = std::filesystem::temp_directory_path() / ("cardbelt_lib_once_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "names.tsv") << "name\tdurationMs\nbeep\t120\n";
    platform::Library lib;
    // Two families over one table, as the logos and their texts are.
    lib.loadString(R"({"templates": {"t": {}},
                       "families": [{"table": "names.tsv", "column": "name", "prefix": "a_", "template": "t"},
                                    {"table": "names.tsv", "column": "name", "suffix": "Class", "durationColumn": "durationMs"}]})",
                   dir / "lib.json");
    auto first = lib.table(dir / "names.tsv");
    std::filesystem::remove_all(dir);
    // Gone from the disk, the table is still the one read for the families, by another spelling too.
    auto again = lib.table(dir / "." / "names.tsv");
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->rows.size(), 1u);
    EXPECT_NE(lib.clipClass("a_beep"), nullptr);
    EXPECT_NE(lib.soundClass("beepClass"), nullptr);
}

}  // namespace
