// Copies of the shipped library, each damaged in one way, given to both programs under a path
// relative to where they run: each is refused before anything starts (exit 2) with one line
// that begins with the program's name and names the file, the class or line, and what is wrong.
// A copy whose names hold controls is no damage: it runs, its names escaped in the event log.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "app/launch.h"
#include "platform/headless/headless_backend.h"
#include "platform/table.h"
#include "robustness/long_run.h"
#include "sdl_env.h"

namespace {

namespace fs = std::filesystem;
using sdltest::Outcome;
using sdltest::slurp;

// Runs `program` inside `dir`, so the library's folder is given relative to it.
Outcome runIn(const fs::path& dir, const std::string& program, const std::string& args) {
    // The other options keep their defaults. Running inside dir is what makes the messages begin
    // with "copy/" and not with a scratch path that changes from run to run.
    sdltest::RunOptions inside;
    inside.inDir = true;
    return sdltest::run(program, args, dir, inside);
}

// Replaces whatever the file held. The temporary stream closes before this returns, so a program
// started next reads the complete text.
void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Replaces the first `what` after `after` in the file; false when either is not there.
bool replaceAfter(const fs::path& file, const std::string& after, const std::string& what, const std::string& with) {
    std::string text = slurp(file);
    // An empty `after` is found at 0, so the search for `what` then covers the whole file.
    size_t at = text.find(after);
    if (at == std::string::npos) return false;
    // The search starts at the beginning of `after`, not past its end, and it knows nothing of
    // JSON. If the class named by `after` no longer held `what`, a match in a later class would be
    // changed instead.
    at = text.find(what, at);
    if (at == std::string::npos) return false;
    text.replace(at, what.size(), with);
    write(file, text);
    return true;
}

// Copies the shipped library and its tables into `dir`/copy.
void copyShipped(const fs::path& dir) {
    const fs::path shipped = fs::path(CARDBELT_LIBRARY_DIR).parent_path();
    // The parent folder has to exist first, since fs::copy creates the target folder but not the
    // folders above it.
    fs::create_directories(dir / "copy");
    fs::copy(shipped / "library", dir / "copy" / "library", fs::copy_options::recursive);
    // The tables must land beside the library folder, because that is where the programs look for
    // them.
    fs::copy(shipped / "tables", dir / "copy" / "tables", fs::copy_options::recursive);
}

// Both functions get the path of the copy. The message is a function, not a fixed text, because
// one of them has to read the damaged file to know its line number.
struct Damage {
    const char* what;
    std::function<bool(const fs::path& copy)> apply;  // false: the damage could not be made
    std::function<std::string(const fs::path& copy)> message;  // after the program's name
};

TEST(DamagedLibrary, EachDamageIsRefusedAtStartWithOneLineSayingWhatAndWhere) {
    // Most rows rename one thing that a behaviour refers to, which leaves the reference without a
    // target. The expected text often names another class or file than the one edited, since the
    // fault is reported where the name is needed.
    const Damage damages[] = {
        {"a sound a belt plays by a fixed name",
         [](const fs::path& c) {
             // The quotes are part of the search, so only the complete name matches and not a
             // longer one that contains it.
             return replaceAfter(c / "library" / "belts_sounds.json", "", R"("decadriverInsertSoundClass")",
                                 R"("decadriverInsertSoundClassGone")");
         },
         [](const fs::path&) {
             // The edit was in belts_sounds.json, but the message names belts.json, which holds
             // the class whose behaviour plays the sound.
             return std::string("copy/library/belts.json: class darkdecade_cricle1: field behaviour: its behaviour plays the sound "
                                "\"decadriverInsertSoundClass\", which the library does not hold");
         }},
        {"a label a belt plays on its buckle",
         [](const fs::path& c) { return replaceAfter(c / "library" / "belts.json", R"("decadeBuckle":)", R"("ununit")", R"("gone")"); },
         [](const fs::path&) {
             // Two classes are involved: the label is missing from decadeBuckle, while the
             // behaviour that goes to it belongs to henshinbelt_decade.
             return std::string("copy/library/belts.json: class decadeBuckle: field labels: no label \"ununit\", which the behaviour "
                                "of henshinbelt_decade goes to");
         }},
        {"the class an empty legend slot's back is drawn as",
         [](const fs::path& c) {
             // The colon makes this match the key that defines the class. A mention of the class
             // as a value has no colon after it and would be passed over.
             return replaceAfter(c / "library" / "belts_legend.json", "", R"("legendCardBackEmpty":)", R"("legendCardBackGone":)");
         },
         [](const fs::path&) {
             return std::string("copy/library/belts_legend.json: class Symbol248_legend: field behaviour: its behaviour uses the "
                                "clip class \"legendCardBackEmpty\", which the library does not hold");
         }},
        {"the class a touch panel draws a taken crest as",
         [](const fs::path& c) {
             return replaceAfter(c / "library" / "units_ktouch.json", "", R"("ktouchCrestTaken_kuuga":)", R"("ktouchCrestTaken_gone":)");
         },
         [](const fs::path&) {
             return std::string("copy/library/units_ktouch.json: class ktouchled_completecard: field behaviour: its behaviour uses "
                                "the clip class \"ktouchCrestTaken_kuuga\", which the library does not hold");
         }},
        {"the riser unit's rotating part renamed",
         [](const fs::path& c) {
             // The search starts at the class's own key, so a child of the same name placed
             // earlier in the file is left alone.
             return replaceAfter(c / "library" / "units_kamenriser.json", R"("kamenriserunit_area":)", R"("name": "areaRotate")",
                                 R"("name": "areaTurn")");
         },
         [](const fs::path&) {
             return std::string("copy/library/units_kamenriser.json: class kamenriserunit_area: field behaviour: class "
                                "kamenriserunit_area places no child \"areaRotate\"");
         }},
        {"the riser unit's hand without its turn",
         [](const fs::path& c) {
             // Only the label's name changes and its frame stays 2, so the label set is still well
             // formed and just the lookup of "active" can fail.
             return replaceAfter(c / "library" / "units_kamenriser.json", R"("kamenriserHand":)", R"("labels": {"active": 2})",
                                 R"("labels": {"turn": 2})");
         },
         [](const fs::path&) {
             return std::string("copy/library/units_kamenriser.json: class kamenriserHand: field labels: no label \"active\", which "
                                "the behaviour of kamenriserunit_area goes to");
         }},
        // The root's own children, on the start screen, the main and legend screens and the legend
        // screen, and a label it sends one to.
        {"the root's zoom toggle renamed",
         [](const fs::path& c) { return replaceAfter(c / "library" / "root.json", "", R"("name": "ktouchZoom")", R"("name": "ktouchZoomGone")"); },
         [](const fs::path&) {
             return std::string("copy/library/root.json: class AppRoot: field children: no child \"ktouchZoom\", which its behaviour reaches");
         }},
        {"the root's play button renamed",
         [](const fs::path& c) { return replaceAfter(c / "library" / "root.json", "", R"("name": "playButton")", R"("name": "play")"); },
         [](const fs::path&) {
             return std::string("copy/library/root.json: class AppRoot: field children: no child \"playButton\", which its behaviour reaches");
         }},
        {"the root's belt holder renamed",
         [](const fs::path& c) {
             // With an empty `after`, the first match in root.json is the one renamed.
             return replaceAfter(c / "library" / "root.json", "", R"("name": "areaHenshinBelt")", R"("name": "areaBelt")");
         },
         [](const fs::path&) {
             return std::string("copy/library/root.json: class AppRoot: field children: no child \"areaHenshinBelt\", which its "
                                "behaviour reaches");
         }},
        {"the label the root's network light shows a failed probe on",
         [](const fs::path& c) { return replaceAfter(c / "library" / "root.json", R"("areaNetwork": {)", R"("active")", R"("lit")"); },
         [](const fs::path&) {
             // The edit looked for the key with its opening brace, which finds the definition of
             // areaNetwork and not the place where the root lists it as a child.
             return std::string("copy/library/root.json: class areaNetwork: field labels: no label \"active\", which the behaviour "
                                "of AppRoot goes to");
         }},
        // Children other clips reach through the root: a panel opened by every card icon, an icon
        // the legend menus arm while it is on show, a holder the units play a form change in, and
        // labels they send two of them to.
        {"the root's card menu panel renamed",
         [](const fs::path& c) { return replaceAfter(c / "library" / "root.json", "", R"("name": "areaMenuList")", R"("name": "areaMenu")"); },
         [](const fs::path&) {
             return std::string("copy/library/root.json: class AppRoot: field children: no child \"areaMenuList\", which its behaviour reaches");
         }},
        {"the root's legend card icon renamed",
         [](const fs::path& c) {
             return replaceAfter(c / "library" / "root.json", "", R"("name": "iconCardLegend")", R"("name": "iconLegend")");
         },
         [](const fs::path&) {
             return std::string("copy/library/root.json: class AppRoot: field children: no child \"iconCardLegend\", which its "
                                "behaviour reaches");
         }},
        {"the root's form change holder renamed",
         [](const fs::path& c) {
             return replaceAfter(c / "library" / "root.json", "", R"("name": "areaAnimationForm")", R"("name": "areaFormChange")");
         },
         [](const fs::path&) {
             return std::string("copy/library/root.json: class AppRoot: field children: no child \"areaAnimationForm\", which its "
                                "behaviour reaches");
         }},
        {"the item chooser's weapon page, which the weapon icon opens through the root",
         [](const fs::path& c) { return replaceAfter(c / "library" / "menus.json", R"("Symbol39_select": {)", R"("legendwp")", R"("weapons")"); },
         [](const fs::path&) {
             // The label belongs to a class in menus.json, yet the behaviour named is the root's,
             // since it is the root that declares the labels other clips send its children to.
             return std::string("copy/library/menus.json: class Symbol39_select: field labels: no label \"legendwp\", which the "
                                "behaviour of AppRoot goes to");
         }},
        {"the card menu panel's summoned page, which the legend weapon shows through the root",
         [](const fs::path& c) { return replaceAfter(c / "library" / "menus.json", R"("areaMenuList_list": {)", R"("insect")", R"("summon")"); },
         [](const fs::path&) {
             return std::string("copy/library/menus.json: class areaMenuList_list: field labels: no label \"insect\", which the "
                                "behaviour of AppRoot goes to");
         }},
        {"the label the legend driver's reset shuts a door on",
         [](const fs::path& c) {
             return replaceAfter(c / "library" / "belts_legend.json", R"("legendDoorRight": {)", R"("none")", R"("shut")");
         },
         [](const fs::path&) {
             return std::string("copy/library/belts_legend.json: class legendDoorRight: field labels: no label \"none\", which the "
                                "behaviour of Symbol1_legend goes to");
         }},
        {"a byte that is not UTF-8 in a table",
         [](const fs::path& c) {
             std::string text = slurp(c / "tables" / "clips_forms.tsv");
             // If there is no newline, find gives npos, and adding 1 wraps it to 0. That is why
             // the next line tests row == 0.
             size_t row = text.find('\n') + 1;
             if (row == 0 || row + 2 >= text.size()) return false;
             std::string damaged = text.substr(0, row + 2);  // appended: GCC 12 at -O3 misreads an insert
             // The byte 0xff cannot occur in valid UTF-8. It goes in after the first two bytes of
             // the second line, which makes it the third, hence ":2:3" in the message.
             damaged += '\xff';
             damaged += text.substr(row + 2);
             write(c / "tables" / "clips_forms.tsv", damaged);
             return true;
         },
         [](const fs::path&) {
             // Families are counted from 0, so families[2] is the third. The message leads from
             // the library file that names the table to the spot inside the table.
             return std::string("copy/library/clips.json: field families[2].table: copy/tables/clips_forms.tsv:2:3: not valid UTF-8");
         }},
        {"a catalogue row of one cell",
         [](const fs::path& c) {
             // The row is appended as a line of its own, which relies on the shipped table ending
             // in a newline. One cell then stands under a header of 14.
             std::ofstream(c / "tables" / "catalogue.tsv", std::ios::app) << "kuuga\n";
             return true;
         },
         [](const fs::path& c) {
             // This reads the table after the row was added. The count of newlines is the new
             // row's line number: a table of 10 lines would become 11, and the message would say
             // 11.
             std::string text = slurp(c / "tables" / "catalogue.tsv");
             auto line = std::to_string(std::count(text.begin(), text.end(), '\n'));
             return "copy/library/root.json: class AppRoot: field behaviour: copy/tables/catalogue.tsv:" + line +
                    ": 1 cell where the header has 14";
         }},
        {"the library folder copied without its tables",
         [](const fs::path& c) { return fs::remove_all(c / "tables") > 0; },
         [](const fs::path&) {
             // The first table that the library asks for, that of families[0], is the one
             // reported. The message goes on to say that the whole folder is missing, not just one
             // file.
             return std::string("copy/library/clips.json: field families[0].table: copy/tables/clips_logos.tsv: cannot be read "
                                "(no such file): the folder copy/tables is missing; the tables folder belongs beside the "
                                "library folder");
         }},
    };
    for (const auto& d : damages) {
        // Every damage starts from a fresh copy, so no earlier one can cause or hide the refusal
        // being tested.
        auto dir = sdltest::scratch();
        copyShipped(dir);
        write(dir / "s.txt", "wait 10\n");
        // The untouched copy has to run first. Otherwise a fault in the copying or in the shipped
        // data would pass for the effect of the damage.
        ASSERT_TRUE(runIn(dir, CARDBELT_RUNNER, "--library copy/library s.txt").exit == 0) << "the copy before the damage";
        // A false here means that the text to replace was not found. Without the check the
        // programs would run an undamaged copy, and the failure would be misleading.
        ASSERT_TRUE(d.apply(dir / "copy")) << d.what << ": the shipped data has changed; damage it anew";
        // This must come after apply, because the catalogue row's message is worked out from the
        // damaged table.
        const std::string message = d.message(dir / "copy");
        for (const auto& [program, name, args] :
             {std::tuple{std::string(CARDBELT_RUNNER), std::string("cardbelt-run"), std::string("--library copy/library s.txt")},
              std::tuple{std::string(CARDBELT_PROGRAM), std::string("cardbelt"), std::string("--library copy/library --screenshot x.png")}}) {
            // The runner gets a valid script and the window a picture to write, so either would
            // produce something if it were not refused.
            Outcome r = runIn(dir, program, args);
            EXPECT_EQ(r.exit, 2) << name << ": " << d.what;
            // The comparison is exact: the program's name, the message, one newline and no usage
            // text.
            EXPECT_EQ(r.err, name + ": " + message + "\n") << d.what;
            EXPECT_EQ(r.out, "") << name << ": " << d.what << ": nothing started";
        }
        EXPECT_FALSE(fs::exists(dir / "x.png")) << d.what;
    }
}

// A copy whose names hold an escape sequence, a bell and a C1 control runs, and both programs
// write its event log on standard output escaped once: the instance, class and label names of a
// dump line, and the script's word naming that clip in an error line.
TEST(DamagedLibrary, NamesHoldingControlsReachTheEventLogOfBothProgramsEscaped) {
    auto dir = sdltest::scratch();
    copyShipped(dir);
    const fs::path root = dir / "copy" / "library" / "root.json";
    // This edit and the next belong together. The child is given a new class name here, and the
    // class is renamed to match below; with only one of them the library would be refused. The
    // pattern leaves the child's closing brace open so that any further fields stay in place.
    ASSERT_TRUE(replaceAfter(root, "", R"({"name": "titleStart", "class": "AppRoot_titleStart")",
                             R"({"name": "title\u001b[31mStart\u0007", "class": "AppRoot_\u009b2Jtitle", "visible": false)"));
    // The class also gains a second frame and a label on frame 1, so that the dump line has a
    // label with controls to show.
    ASSERT_TRUE(replaceAfter(root, "", R"("AppRoot_titleStart": {"draw": []})",
                             R"("AppRoot_\u009b2Jtitle": {"frames": 2, "labels": {"\u001b]0;x\u0007quiet": 1}, "draw": []})"));
    // The script holds the raw bytes, while the library spells the same name with JSON escapes.
    // Both must come to the same name for the tap to find the clip.
    write(dir / "s.txt", "dump #0\ntap title\x1b[31mStart\x07\n");
    // The class name holds U+009B, which takes two bytes in UTF-8, so the log shows \xc2\x9b. The
    // tap reaches the clip and is turned down, which proves that the name was matched.
    const std::string log =
        "0 advert.request cardbelt-banner-top 320x50 top-right\n"
        "0 dump title\\x1b[31mStart\\x07 AppRoot_\\xc2\\x9b2Jtitle frame=1 label=\\x1b]0;x\\x07quiet visible=0\n"
        "0 error tap title\\x1b[31mStart\\x07: the clip cannot take a tap\n";
    // Both programs get the same library and script and must write the same log, byte for byte.
    for (const auto& [program, args] :
         {std::pair{std::string(CARDBELT_RUNNER), std::string("--library copy/library s.txt")},
          std::pair{std::string(CARDBELT_PROGRAM), std::string("--library copy/library --screenshot x.png --script s.txt")}}) {
        Outcome r = runIn(dir, program, args);
        // An error line in the event log is part of a normal run: the exit status stays 0 and
        // standard error stays empty.
        EXPECT_EQ(r.exit, 0) << program << ": " << r.err;
        EXPECT_EQ(r.out, log) << program;
        EXPECT_EQ(r.err, "") << program;
    }
    EXPECT_TRUE(fs::exists(dir / "x.png"));
}

// The refusal above holds only for the sounds the behaviours declare: every sound the long run
// plays is a card's voice from the sound bank, the root's entry sound (its start-up steps fail on
// their own) or one that a behaviour declares.
TEST(DamagedLibrary, EverySoundTheLongRunPlaysByAFixedNameIsDeclared) {
    platform::Library library;
    app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
    // Collects the names that may be played, from three sources: those the behaviours declare, the
    // sound bank's voices and the root's entry sound.
    std::set<std::string> known;
    for (const auto& name : library.fixedSoundNames()) known.insert(name);
    const platform::Table bank = platform::readTable(fs::path(CARDBELT_LIBRARY_DIR).parent_path() / "tables" / "sound_bank.tsv");
    // The bank lists names without the "Class" ending, so it is added here to match the form the
    // library uses.
    for (const auto& row : bank.rows) known.insert(row[bank.column("name")] + "Class");
    known.insert("legendDriverSoundClass");
    platform::headless::RecordingAudio audio;
    std::set<std::string> played, undeclared;
    for (const auto& line : robustness::longRunLog(audio)) {
        size_t at = line.find(" sound.play ");
        // Log lines about other events are passed over.
        if (at == std::string::npos) continue;
        at += std::string(" sound.play ").size();
        // The name runs from after " sound.play " to the next space. In "0 sound.play
        // legendDriverSound" the match is at 1 and the name starts at 13, giving
        // "legendDriverSoundClass" once the ending is added. With no space after the name, the
        // length is so large that substr takes the rest of the line.
        std::string name = line.substr(at, line.find(' ', at) - at) + "Class";
        played.insert(name);
        // Gathering the names, rather than stopping at the first, lets one failure list every
        // sound that still has to be declared.
        if (!known.count(name)) undeclared.insert(name);
    }
    // Without this lower bound, a run that played little or nothing would leave the undeclared set
    // empty and pass the check below.
    EXPECT_GT(played.size(), 100u) << "the long run plays the belts, units, weapons and screens";
    // Comparing with an empty set makes a failure print the names themselves, where a test of
    // empty() would only say false.
    EXPECT_EQ(undeclared, std::set<std::string>{});
}

}  // namespace
