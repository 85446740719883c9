// The scenario runner: what a bad script says, and how paths resolve.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/scenario.h"
#include "platform/diagnostics.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/printable.h"
#include "platform/stage.h"

namespace {

using namespace std::string_literals;

// A refusal as the programs say it (their sink makes the words printable), after the program's name.
std::string said(const std::exception& e) {
    // The sink writes into this local by reference, so it is put back to empty before the function
    // returns; a sink left in place would write to a dead string at the next refusal.
    std::string line;
    platform::diagnostics::setSink([&](const std::string& l) { line = l; });
    platform::diagnostics::say(e);
    platform::diagnostics::setSink({});
    // Cuts through the first ": ", which ends the program's name, so "prog: s.txt:1: usage"
    // becomes "s.txt:1: usage". Without any ": " find gives npos, npos + 2 wraps to 1, and the
    // text merely loses its first character.
    return line.substr(line.find(": ") + 2);
}

// The message is looked for anywhere in the refusal, so a case may give just a part of it, such as
// "s.txt:1:" where the wording is not pinned.
struct Bad {
    std::string script;
    std::string message;
};

TEST(Scenario, BadLinesStopTheParseNamingFileAndLine) {
    // Some literals are split because an escape would swallow what follows: \x07 would take the f
    // of "fly" as a hex digit, and \0 would take two more zeros as octal. The s suffix keeps the
    // bytes after a NUL, which a plain literal would lose on conversion. In the size cases, "# "
    // plus 1023 signs is 1025 bytes, one over the line bound; the last script is 262145 + 786432 =
    // 1048577 bytes, one over its own bound, and its overlong last line must not be what is
    // reported.
    const Bad cases[] = {
        {"wait 10\nfly away\n", "s.txt:2: unknown command \"fly\""},
        {"tap\n", "s.txt:1: usage: tap <path>"},
        {"tapat 10\n", "s.txt:1: usage: tapat <x> <y>"},
        {"press 1 y\n", "s.txt:1: \"y\" is not a coordinate"},
        {"press nan 1\n", "s.txt:1: \"nan\" is not a coordinate"},
        {"wait -5\n", "s.txt:1: \"-5\" is not a time"},
        {"wait 99999999999999999999\n", "s.txt:1:"},
        {"\n\nhttp maybe\n", "s.txt:3: usage: http ok|fail"},
        {"http ok 10 20\n", "s.txt:1: usage: http ok|fail"},
        {"legend now\n", "s.txt:1: usage: legend"},
        {"key\n", "s.txt:1: usage: key escape"},
        {"key enter\n", "s.txt:1: usage: key escape"},
        {"press\n", "s.txt:1: usage: press <x> <y> | press <path>"},
        {"move 1 2 3\n", "s.txt:1: usage: move <x> <y> | move <path>"},
        {"tapat a\n", "s.txt:1: usage: tapat <x> <y>"},
        // What the script holds is shown, never sent raw: controls, escape sequences and bytes
        // that are not ASCII as \xNN, a backslash doubled.
        {"\x1b]0;title\x07" "fly\n", "s.txt:1: unknown command \"\\x1b]0;title\\x07fly\""},
        {"wait 5\xff\xfe\n", "s.txt:1: \"5\\xff\\xfe\" is not a time"},
        {"tapat caf\xc3\xa9 1\n", "s.txt:1: \"caf\\xc3\\xa9\" is not a coordinate"},
        {"a\\b\x7f\n", "s.txt:1: unknown command \"a\\\\b\\x7f\""},
        // Numbers are decimal, and every byte of the word is part of the number: a NUL ends
        // nothing, and hexadecimal, exponents, a '+' and a bare point are no numbers.
        {"wait 3\0" "000000\n"s, "s.txt:1: \"3\\x00000000\" is not a time"},
        {"tapat 10\0 5\n"s, "s.txt:1: \"10\\x00\" is not a coordinate"},
        {"tapat 0x3e8 0x384\n", "s.txt:1: \"0x3e8\" is not a coordinate"},
        {"wait 0x10\n", "s.txt:1: \"0x10\" is not a time"},
        {"http ok +5\n", "s.txt:1: \"+5\" is not a time"},
        {"wait 86400001\n", "s.txt:1: \"86400001\" is not a time in ms (0 to 86400000)"},
        {"tapat 1e3 5\n", "s.txt:1: \"1e3\" is not a coordinate"},
        {"tapat 5 inf\n", "s.txt:1: \"inf\" is not a coordinate"},
        {"press .5 1\n", "s.txt:1: \".5\" is not a coordinate"},
        {"press 5. 1\n", "s.txt:1: \"5.\" is not a coordinate"},
        {"move 1 --2\n", "s.txt:1: \"--2\" is not a coordinate"},
        {"move 1 1.2.3\n", "s.txt:1: \"1.2.3\" is not a coordinate"},
        {"tapat 1000000.5 0\n", "s.txt:1: \"1000000.5\" is not a coordinate"},
        {"tapat 1" + std::string(400, '0') + " 0\n", " is not a coordinate"},
        // A line over the bound is refused at its number, whatever it holds (a comment too).
        {"wait 1\n# " + std::string(app::kMaxLineBytes - 1, '#') + "\n",
         "s.txt:2: the line is longer than 1024 bytes, the most a line may hold"},
        {"wait 1\n\n" + std::string(5000, '\0'), "s.txt:3: the line is longer than 1024 bytes"},
        {std::string(app::kMaxScriptBytes / 4 + 1, '\n') + std::string(app::kMaxScriptBytes / 4 * 3, ' '),
         "s.txt: longer than 1048576 bytes, the most a script may hold"},
    };
    for (const auto& c : cases) {
        try {
            (void)app::parseScript(c.script, "s.txt");
            // Shown escaped and cut to 80 bytes, since the cases hold control bytes and one is
            // over a megabyte.
            ADD_FAILURE() << "accepted: " << platform::printable(c.script.substr(0, 80));
        } catch (const app::ScriptError& e) {
            EXPECT_NE(said(e).find(c.message), std::string::npos) << said(e);
        }
    }
}

TEST(Scenario, NumbersAtTheirBoundsAreTaken) {
    // The closing comment is "# " plus 1022 dashes, exactly 1024 bytes, so the newline is not
    // counted against the bound. It adds no command, hence four below.
    auto s = app::parseScript("tapat -1000000 1000000\npress 0.25 -007.5\nwait 86400000\nhttp fail 0\n"
                              "# " + std::string(app::kMaxLineBytes - 2, '-') + "\n", "s.txt");
    ASSERT_EQ(s.commands.size(), 4u);
    EXPECT_EQ(s.commands[0].x, -1000000);
    EXPECT_EQ(s.commands[0].y, 1000000);
    EXPECT_EQ(s.commands[1].x, 0.25);
    EXPECT_EQ(s.commands[1].y, -7.5);
    EXPECT_EQ(s.commands[2].ms, 86400000);
    EXPECT_EQ(s.commands[3].ms, 0);
    // A script of exactly the most it may hold is taken.
    EXPECT_NO_THROW((void)app::parseScript(std::string(app::kMaxScriptBytes, '\n'), "s.txt"));

    // The bound of 5 is inclusive: "5" passes and "6" does not. Leading zeros are harmless, but
    // "-0" is refused although its value is in range, because a sign is not a digit.
    const std::pair<std::string, std::optional<int64_t>> whole[] = {
        {"0", 0}, {"0004", 4}, {"5", 5}, {"6", std::nullopt}, {"16", std::nullopt}, {"", std::nullopt},
        {"-0", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt}, {"1\0"s, std::nullopt},
    };
    for (const auto& [text, want] : whole) EXPECT_EQ(app::wholeNumber(text, 5), want) << platform::printable(text);
    EXPECT_EQ(app::wholeNumber("9223372036854775807", INT64_MAX), INT64_MAX);
    // One past INT64_MAX must give nothing rather than wrap to a negative number; the twenty
    // digits below overflow by far more.
    EXPECT_EQ(app::wholeNumber("9223372036854775808", INT64_MAX), std::nullopt);
    EXPECT_EQ(app::wholeNumber("99999999999999999999", INT64_MAX), std::nullopt);
}

TEST(Scenario, CommentsAndIndexPartsAreToldApart) {
    // In the tap line "#0.#1" is a path, while the later "#1" already lies inside the comment that
    // "# " began.
    auto s = app::parseScript("# a comment\n  tap #0.#1   # tap the second child #1\ndump a.#2\nwait 5 #9 is a comment here too\n", "s.txt");
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].args, std::vector<std::string>{"#0.#1"});
    EXPECT_EQ(s.commands[1].args, std::vector<std::string>{"a.#2"});
    EXPECT_EQ(s.commands[2].ms, 5) << "a '#' before a digit is a comment after the arguments of wait";
}

TEST(Scenario, APathThatNamesNothingStopsTheRunAtItsLine) {
    platform::Library lib;
    lib.loadString(R"({"clips": {"AppRoot": {"children": [{"name": "a", "class": "leaf"}, {"name": "b", "class": "leaf"}]},
                                 "leaf": {"draw": [{"shape": "rect", "w": 5, "h": 5}]}}})",
                   "lib.json");
    platform::headless::RecordingAudio audio;
    platform::headless::ScriptedHttp http;
    platform::Stage stage(lib, audio, http);
    platform::headless::LineLog log;
    stage.setObserver(&log);
    stage.start("AppRoot");
    // Indexes count from zero, so "#1" is the second child, b.
    EXPECT_EQ(app::resolvePath(stage, "#1"), stage.root()->getChildByName("b"));
    EXPECT_EQ(app::resolvePath(stage, "."), stage.root());
    EXPECT_EQ(app::resolvePath(stage, "a.x"), nullptr);
    EXPECT_EQ(app::resolvePath(stage, "#x"), nullptr);
    EXPECT_EQ(app::resolvePath(stage, "a..b"), nullptr);
    // An index is decimal digits alone.
    EXPECT_EQ(app::resolvePath(stage, "#01"), stage.root()->getChildByName("b"));
    // A lenient parser would read most of these as 1 and land on b instead of nothing. 4294967297
    // is 2^32 + 1, which becomes 1 when cut to 32 bits.
    for (std::string index : {"#1\0"s, "#+1"s, "#0x1"s, "#-1"s, "# 1"s, "#4294967297"s, "#1e0"s})
        EXPECT_EQ(app::resolvePath(stage, index), nullptr) << platform::printable(index);
    try {
        // The script parses whole; the path is looked up when its line is reached, so the first
        // dump has already run when the tap is refused.
        app::runScript(app::parseScript("dump a\ntap a.nothing\ndump b\n", "s.txt"), stage, http);
        ADD_FAILURE() << "ran past a path that names nothing";
    } catch (const app::ScriptError& e) {
        EXPECT_EQ(said(e), "s.txt:2: path \"a.nothing\" names no clip");
    }
    try {
        // The parser takes the escape byte as part of a path. It is the refusal at run time that
        // must show it as \x1b.
        app::runScript(app::parseScript("dump a.\x1b[2J\n", "s.txt"), stage, http);
        ADD_FAILURE() << "ran past a path that names nothing";
    } catch (const app::ScriptError& e) {
        EXPECT_EQ(said(e), "s.txt:1: path \"a.\\x1b[2J\" names no clip");
    }
    // A single line after both runs: "dump b" was never reached, and the dump of the bad path
    // logged nothing.
    EXPECT_EQ(log.lines, std::vector<std::string>{"0 dump a leaf frame=1 label=- visible=1"});
}

// press, move and release given a path act at the centre of the clip's drawing and hit-test that
// point: what lies on top there takes the press, and a sweep enters what it passes over.
TEST(Scenario, PointerCommandsTakeAPathAsTheCentreOfWhatItsClipTakesInputOn) {
    platform::Library lib;
    // The lid is the last child and so lies on top. It covers x 240 to 260 and y 40 to 60, around
    // the right box's centre at 250, 50, while the point 290, 90 is on the box but clear of the
    // lid.
    lib.loadString(R"({"clips": {"AppRoot": {"children": [
                          {"name": "left", "class": "box", "x": 0, "y": 0},
                          {"name": "right", "class": "box", "x": 200, "y": 0},
                          {"name": "lid", "class": "lid", "x": 200, "y": 0}]},
                        "box": {"draw": [{"shape": "rect", "w": 100, "h": 100}]},
                        "lid": {"draw": [{"shape": "rect", "x": 40, "y": 40, "w": 20, "h": 20}]}}})",
                   "lib.json");
    platform::headless::RecordingAudio audio;
    platform::headless::ScriptedHttp http;
    platform::Stage stage(lib, audio, http);
    stage.start("AppRoot");
    std::vector<std::string> seen;
    for (const char* name : {"left", "right", "lid"}) {
        auto& o = *stage.root()->getChildByName(name);
        o.onPress([&seen, name](platform::PointerEvent& e) { seen.push_back(std::string("press ") + name + " at " + std::to_string(int(e.stagePoint.x))); });
        o.onEnter([&seen, name](platform::PointerEvent&) { seen.push_back(std::string("enter ") + name); });
        o.onTap([&seen, name](platform::PointerEvent&) { seen.push_back(std::string("tap ") + name); });
    }
    // The first press is at 50, 50 and the move goes to 250, 50, onto the lid. Releasing back over
    // the left box still counts as its tap, with no second enter. The second press reaches the
    // right box at 290, but its release at the centre meets the lid, so no tap follows.
    auto s = app::parseScript("press left\nmove #1   # the right box, under the lid at its centre\nrelease left\n"
                              "press 290 90\nrelease right\n", "s.txt");
    // The trailing comment is dropped, leaving the index as the one argument.
    EXPECT_EQ(s.commands[1].args, std::vector<std::string>{"#1"});
    app::runScript(s, stage, http);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter left", "press left at 50", "enter lid", "tap left",
                                              "enter right", "press right at 290"}))
        << "the lid covers the right box's centre: the move enters the lid, and the release there is no tap of the box";

    try {
        app::runScript(app::parseScript("press left\nrelease nothing.here\n", "s.txt"), stage, http);
        ADD_FAILURE() << "ran past a path that names nothing";
    } catch (const app::ScriptError& e) {
        // The exception's own text has no program name in front and this path needs no escaping,
        // so it is compared directly, without said().
        EXPECT_STREQ(e.what(), "s.txt:2: path \"nothing.here\" names no clip");
    }
}

}  // namespace
