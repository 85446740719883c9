// The command line of both programs as a user meets it: help and version on standard output,
// every refusal one message naming what is wrong, the display's error before any sound noise.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "sdl_env.h"

namespace {

namespace fs = std::filesystem;
using sdltest::Outcome;
using sdltest::slurp;

// The braces pass env, input and from in that order, while this function takes input before env.
// Swapping two of these strings would still compile. By default SDL gets its offscreen video and
// dummy audio drivers, so a case needs neither a screen nor a sound device.
Outcome run(const std::string& program, const std::string& args, const fs::path& dir, const std::string& input = "",
        const std::string& env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", const std::string& from = "") {
    return sdltest::run(program, args, dir, {env, input, from});
}

// The case tables below hold references to these two strings, and some tests tell the programs
// apart by comparing addresses. They must stay two named objects that outlive each table.
const std::string window = CARDBELT_PROGRAM;
const std::string runner = CARDBELT_RUNNER;

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndExit0) {
    auto dir = sdltest::scratch();
    // Both programs go through the same checks. The second half of each pair is the name the
    // program gives itself in its usage and version lines.
    for (const auto& [program, name] : {std::pair{window, std::string("cardbelt")}, std::pair{runner, std::string("cardbelt-run")}}) {
        for (const char* help : {"--help", "-h"}) {
            Outcome r = run(program, help, dir);
            EXPECT_EQ(r.exit, 0) << name << ' ' << help;
            // Calling rfind with position 0 can match only at the very start, so this is a prefix
            // test. The trailing space keeps "cardbelt" from matching the usage line of
            // "cardbelt-run".
            EXPECT_EQ(r.out.rfind("usage: " + name + " ", 0), 0u) << r.out;
            EXPECT_NE(r.out.find("--library <folder>"), std::string::npos) << r.out;
            EXPECT_EQ(r.err, "");
        }
        // The option ahead of --version has a value of its own. The version must still be
        // answered, with exit 0 and nothing but its one line.
        Outcome v = run(program, "--root X --version", dir);
        EXPECT_EQ(v.exit, 0);
        EXPECT_EQ(v.out, name + " " + CARDBELT_VERSION + "\n");
        EXPECT_EQ(v.err, "");
    }
}

// Each case checks four things: exit status 2, an empty standard output, the first line of
// standard error, and a usage text after it.
TEST(CommandLine, ABadArgumentIsNamedAndExits2) {
    auto dir = sdltest::scratch();
    // The script itself is valid, so a refusal can only come from the arguments. The temporary
    // stream closes at the end of this statement, which puts the text on disk before a program
    // reads it.
    std::ofstream(dir / "s.txt") << "wait 10\n";
    std::string script = "'";  // appended, not concatenated: GCC 12 at -O3 misreads the latter
    // The single quotes are for the shell that reads args, so a space in the scratch path does not
    // split it into two arguments.
    script += (dir / "s.txt").string();
    script += "'";
    // The args are shell text. In the printf row, \055 is octal for a dash and \033 for the escape
    // byte, so the program receives two dashes, byte 0x1b and "[2J". Writing the first dash as
    // \055 keeps printf from taking its own format for an option. An argument of '' reaches the
    // program as an empty string, which is different from no argument at all.
    struct Case {
        // A reference, so it must be bound to window or runner. A temporary string here would be
        // gone before the loop reads it.
        const std::string& program;
        std::string args;
        std::string message;  // the first line of standard error
    } cases[] = {
        {window, "--fly", "cardbelt: unknown option \"--fly\""},
        {window, "--screenshot a.png -x", "cardbelt: unknown option \"-x\""},
        {window, "--library", "cardbelt: --library needs a folder"},
        {window, "--quit-after soon", "cardbelt: --quit-after \"soon\" is not a time in ms"},
        {window, "--quit-after -5", "cardbelt: --quit-after \"-5\" is not a time in ms"},
        {window, "--script " + script, "cardbelt: --script goes with --screenshot"},
        // An empty value is a missing one (an empty --screenshot once opened the window).
        {window, "--quit-after 2000 --screenshot ''", "cardbelt: --screenshot needs the PNG file to write"},
        {window, "--screenshot a.png --script ''", "cardbelt: --script needs a scenario file"},
        {window, "--library '' --quit-after 2000", "cardbelt: --library needs a folder"},
        {window, "--root '' --quit-after 2000", "cardbelt: --root needs a class name"},
        {window, "--quit-after ''", "cardbelt: --quit-after needs a time in ms"},
        // Decimal digits only.
        {window, "--quit-after 0x10", "cardbelt: --quit-after \"0x10\" is not a time in ms"},
        {window, "--quit-after +5", "cardbelt: --quit-after \"+5\" is not a time in ms"},
        {window, "--quit-after ' 5'", "cardbelt: --quit-after \" 5\" is not a time in ms"},
        {window, "--quit-after 99999999999999999999", "cardbelt: --quit-after \"99999999999999999999\" is not a time in ms"},
        {runner, "--library '' " + script, "cardbelt-run: --library needs a folder"},
        {runner, "--root '' " + script, "cardbelt-run: --root needs a class name"},
        {runner, "'' " + script, "cardbelt-run: no scenario file given (an empty name)"},
        {runner, script + " ''", "cardbelt-run: no scenario file given (an empty name)"},
        {runner, "--fly " + script, "cardbelt-run: unknown option \"--fly\""},
        {runner, "\"$(printf '\\055-\\033[2J')\"", "cardbelt-run: unknown option \"--\\x1b[2J\""},
        {runner, "--root", "cardbelt-run: --root needs a class name"},
        {runner, "", "cardbelt-run: no scenario file given"},
        {runner, script + " " + script, "cardbelt-run: one scenario file only"},
    };
    for (const auto& c : cases) {
        // The scratch folder is shared by all the cases, which is harmless as long as each one is
        // refused before it writes anything.
        Outcome r = run(c.program, c.args, dir);
        EXPECT_EQ(r.exit, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        // This cuts standard error at its first newline and tests only how that line begins, so a
        // message may say more after the expected words. If there is no newline, find gives npos
        // and substr keeps the whole text.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')).rfind(c.message, 0), 0u) << c.args << ": " << r.err;
        // The leading newline in the pattern means the usage text has to start a later line, so it
        // cannot stand in place of the message.
        EXPECT_NE(r.err.find("\nusage: "), std::string::npos) << c.args << ": " << r.err;
    }
}

TEST(CommandLine, AScriptOfRandomBytesIsShownEscaped) {
    auto dir = sdltest::scratch();
    // The literal is split after \x9b because a hex escape takes every hex digit that follows, and
    // "31" would be drawn into it. The final newline ends the script's line and is not part of the
    // command that the message quotes.
    std::string bytes = "\x1b[2J\x1b]0;title\x07\x9b" "31m\xff\n";
    Outcome r = run(runner, "-", dir, bytes);
    EXPECT_EQ(r.exit, 2);
    // The whole of standard error is compared. Unlike a bad argument, a bad script gets no usage
    // text after its message.
    EXPECT_EQ(r.err, "cardbelt-run: <stdin>:1: unknown command \"\\x1b[2J\\x1b]0;title\\x07\\x9b31m\\xff\"\n");
}

// Text from outside in a message (an option's path, a class name from the library, --root) is
// written once escaped, whichever program says it: no escape sequence or bell reaches the
// terminal, a backslash shows doubled, and a NUL neither cuts the line short nor shows raw.
TEST(CommandLine, OutsideTextInAMessageIsEscapedOnce) {
    auto dir = sdltest::scratch();
    std::ofstream(dir / "s.txt") << "wait 10\n";
    fs::create_directories(dir / "lib");
    std::ofstream(dir / "lib" / "x.json")
        << R"({"clips": {"Box": {"children": [{"name": "a", "class": "\u001b[31mX\u0007Y\\Z\u0000end"}]}}})";
    const std::string script = " '" + (dir / "s.txt").string() + "'";
    const std::string lib = (dir / "lib").string();
    // Each control byte shows as \x and two hex digits, and the single backslash as two. Escaping
    // the text twice would double the backslashes again and fail the comparison. Children are
    // counted from 0.
    const std::string badClass = ": class Box: field children[0].class: no clip class \"\\x1b[31mX\\x07Y\\\\Z\\x00end\"";
    // The shell's printf makes the raw bytes here. The four backslashes in the C++ source are two
    // in the shell text and one in the argument, which the message then shows as two.
    struct Case {
        const std::string& program;
        std::string args;
        std::string message;  // after the program's name
    } cases[] = {
        {runner, "--library \"$(printf 'a\\033[31mX\\007\\\\')\"" + script, "a\\x1b[31mX\\x07\\\\: not a folder"},
        {window, "--library \"$(printf 'a\\033[31mX\\007\\\\')\" --quit-after 2000", "a\\x1b[31mX\\x07\\\\: not a folder"},
        {runner, "--library '" + lib + "'" + script, lib + "/x.json" + badClass},
        {window, "--library '" + lib + "' --quit-after 2000", lib + "/x.json" + badClass},
        {runner, "--root \"$(printf 'R\\033[31m\\007')\"" + script, "--root: no class named \"R\\x1b[31m\\x07\" in the library"},
        {window, "--root \"$(printf 'R\\033[31m\\007')\" --quit-after 2000", "--root: no class named \"R\\x1b[31m\\x07\" in the library"},
    };
    for (const auto& c : cases) {
        Outcome r = run(c.program, c.args, dir);
        // This compares addresses, not text. It works because program is a reference to one of the
        // two strings above; a copy in Case would never equal &runner, and every case would expect
        // the window's name.
        const std::string name = &c.program == &runner ? "cardbelt-run: " : "cardbelt: ";
        EXPECT_EQ(r.exit, 2) << c.args;
        EXPECT_EQ(r.err, name + c.message + "\n") << c.args;
        // The length 3 is needed to get the NUL into the set, since a string built from the bare
        // literal would stop before it.
        EXPECT_EQ(r.err.find_first_of(std::string("\x1b\x07\0", 3)), std::string::npos) << c.args;
        EXPECT_EQ(r.out, "") << c.args << ": nothing started";
    }
}

// A script is a regular file or standard input, of at most 1 MiB and 1024 bytes a line, with
// decimal numbers: anything else is one message, under the program's name, and nothing runs,
// whatever the stream's length.
TEST(CommandLine, AScriptIsARegularFileOrStandardInputAndBoundedInSize) {
    auto dir = sdltest::scratch();
    const auto at = [&](const char* name) { return (dir / name).string(); };
    fs::create_directories(dir / "folder");
    // The pipe never gets a writer. An ordinary open for reading would wait for one, so the runner
    // has to refuse the path by its kind and not by trying to read it.
    ASSERT_EQ(mkfifo(at("pipe").c_str(), 0600), 0);
    // The literal is split so that \0 does not take the following zeros as octal digits, and the
    // length is given so that the NUL does not end the string: 7 bytes up to and including the
    // NUL, 7 after it, 14 in all. The message shows the NUL as \x00 followed by the six zeros.
    std::ofstream(dir / "nul.txt", std::ios::binary) << std::string("wait 3\0" "000000\n", 14);
    // The first line is good and the second is not. The expected empty output shows that the
    // script is checked as a whole before its first line takes effect.
    std::ofstream(dir / "hex.txt") << "wait 10\ntapat 0x3e8 0x384\n";
    std::ofstream(dir / "long_line.txt") << "wait 10\n\n" << std::string(2000, 'x') << "\n";
    // Each line is 7 bytes and the loop stops once the size is past 1048576. That gives 149797
    // lines and 1048579 bytes, 3 over the limit, with every line valid by itself, so only the
    // total can be refused.
    std::string waits;
    while (waits.size() <= 1 << 20) waits += "wait 1\n";
    std::ofstream(dir / "long.txt") << waits;
    struct Case {
        const std::string& program;
        std::string args;
        std::string from;  // standard input, when not empty
        std::string message;
    } cases[] = {
        {runner, "'" + at("folder") + "'", "", at("folder") + ": cannot be read (a folder, not a scenario file)"},
        {runner, "/dev/zero", "", "/dev/zero: cannot be read (not a regular file; give a file, or - for standard input)"},
        {runner, "'" + at("pipe") + "'", "", at("pipe") + ": cannot be read (not a regular file; give a file, or - for standard input)"},
        {runner, "'" + at("none.txt") + "'", "", at("none.txt") + ": cannot be read (no such file)"},
        {runner, "-", "/dev/zero", "<stdin>: longer than 1048576 bytes, the most a script may hold"},
        {runner, "-", at("long.txt"), "<stdin>: longer than 1048576 bytes, the most a script may hold"},
        {runner, "'" + at("long.txt") + "'", "", at("long.txt") + ": longer than 1048576 bytes, the most a script may hold"},
        {runner, "'" + at("long_line.txt") + "'", "",
         at("long_line.txt") + ":3: the line is longer than 1024 bytes, the most a line may hold"},
        {runner, "'" + at("nul.txt") + "'", "", at("nul.txt") + ":1: \"3\\x00000000\" is not a time in ms (0 to 86400000)"},
        {runner, "'" + at("hex.txt") + "'", "", at("hex.txt") + ":2: \"0x3e8\" is not a coordinate"},
        {window, "--screenshot '" + at("x.png") + "' --script '" + at("folder") + "'", "",
         at("folder") + ": cannot be read (a folder, not a scenario file)"},
        {window, "--screenshot '" + at("x.png") + "' --script -", "/dev/zero",
         "<stdin>: longer than 1048576 bytes, the most a script may hold"},
    };
    for (const auto& c : cases) {
        // The case's from names a file to use as standard input, which matters for the rows whose
        // script is "-". With /dev/zero the input never ends, so the program must stop reading by
        // itself once the limit is passed.
        Outcome r = run(c.program, c.args, dir, "", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", c.from);
        EXPECT_EQ(r.exit, 2) << c.args;
        const std::string program = &c.program == &runner ? "cardbelt-run: " : "cardbelt: ";
        EXPECT_EQ(r.err, program + c.message + "\n") << c.args;
        EXPECT_EQ(r.out, "") << c.args << ": nothing ran";
    }
    // Two window cases ask for this picture, so its absence shows that a refused script leaves no
    // output file behind.
    EXPECT_FALSE(fs::exists(dir / "x.png"));
}

// A root that the library does not hold is named with its option, before anything starts.
TEST(CommandLine, ARootThatIsNoClassOfTheLibraryNamesTheOption) {
    auto dir = sdltest::scratch();
    std::ofstream(dir / "s.txt") << "wait 10\n";
    const std::string script = " '" + (dir / "s.txt").string() + "'";
    // In the last row \033 is an escape of the C++ literal, so the raw byte already stands between
    // the shell's single quotes and needs no printf.
    struct Case {
        const std::string& program;
        std::string args;
        std::string message;
    } cases[] = {
        {runner, "--root NoSuchClass" + script, "cardbelt-run: --root: no class named \"NoSuchClass\" in the library"},
        {runner, "--root legendriverPushSoundClass" + script, "cardbelt-run: --root: no class named \"legendriverPushSoundClass\" in the library"},
        {window, "--root NoSuchClass --quit-after 2000", "cardbelt: --root: no class named \"NoSuchClass\" in the library"},
        {window, "--root 'No\033[2J' --screenshot '" + (dir / "x.png").string() + "'",
         "cardbelt: --root: no class named \"No\\x1b[2J\" in the library"},
    };
    for (const auto& c : cases) {
        Outcome r = run(c.program, c.args, dir);
        EXPECT_EQ(r.exit, 2) << c.args;
        EXPECT_EQ(r.err, c.message + "\n") << c.args;
        EXPECT_EQ(r.out, "") << c.args << ": nothing started";
    }
    EXPECT_FALSE(fs::exists(dir / "x.png"));
}

// The folder above the library, a folder with no library files, and a library folder whose
// tables are not beside it: each says which folder is wanted, and nothing starts.
TEST(CommandLine, ALibraryFolderIsTheOneWithTheLibraryFilesAndItsTablesBesideIt) {
    auto dir = sdltest::scratch();
    std::ofstream(dir / "s.txt") << "wait 10\n";
    const std::string script = " '" + (dir / "s.txt").string() + "'";
    // The shipped library's parent folder also holds its tables. It serves as the wrong folder in
    // two cases, where the message is able to point to the right one.
    const fs::path shipped = CARDBELT_LIBRARY_DIR;
    const std::string assets = shipped.parent_path().string();
    fs::create_directories(dir / "empty");
    // A library of its own whose root reads the catalogue and sound tables, with no tables beside.
    fs::create_directories(dir / "mine" / "library");
    // (the clips scenarios' fixture, its one table path made absolute since it lies elsewhere now).
    std::string data = slurp(fs::path(CARDBELT_TEST_DIR) / "scenarios" / "clips" / "library" / "clips_fixture.json");
    const std::string relative = "../../../../assets/tables/";
    // Without this check a changed fixture would make the replace below throw on npos, and the
    // test would not say why.
    ASSERT_NE(data.find(relative), std::string::npos);
    // The text replaced ends in a slash, so one is added back after the absolute folder.
    data.replace(data.find(relative), relative.size(), (shipped.parent_path() / "tables").string() + "/");
    std::ofstream(dir / "mine" / "library" / "clips_fixture.json") << data;
    struct Case {
        const std::string& program;
        std::string args;
        std::string message;
    } cases[] = {
        {runner, "--library '" + assets + "'" + script,
         assets + ": not a library folder (it holds no .json library files); the library folder is " + shipped.string()},
        {window, "--library '" + assets + "' --screenshot '" + (dir / "x.png").string() + "'",
         assets + ": not a library folder (it holds no .json library files); the library folder is " + shipped.string()},
        {runner, "--library '" + (dir / "empty").string() + "'" + script,
         (dir / "empty").string() + ": not a library folder (it holds no .json library files); give the folder that holds them"},
        {runner, "--library '" + (dir / "mine" / "library").string() + "'" + script,
         (dir / "mine" / "library").string() + ": the library's tables are missing: " + (dir / "mine" / "tables").string() +
             " must hold catalogue.tsv and sound_bank.tsv"},
    };
    for (const auto& c : cases) {
        Outcome r = run(c.program, c.args, dir);
        EXPECT_EQ(r.exit, 2) << c.args;
        // The message may stand anywhere in standard error, so the program's name is not compared
        // here. The count of newlines below keeps it to a single line.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one message: " << r.err;
    }
    EXPECT_FALSE(fs::exists(dir / "x.png"));
    // With its tables beside it, the same library runs.
    fs::copy(fs::path(CARDBELT_TEST_DIR) / "scenarios" / "clips" / "tables", dir / "mine" / "tables");
    // The arguments are those of the last refused case. Success here shows that only the missing
    // tables caused that refusal, not the edited fixture.
    Outcome r = run(runner, "--library '" + (dir / "mine" / "library").string() + "'" + script, dir);
    EXPECT_EQ(r.exit, 0) << r.err;
}

// No display: the window's error is the only line, naming the display that cannot be reached,
// with no noise from the sound or display libraries before it; no sound device: one line saying
// so, and the program runs silent.
TEST(CommandLine, TheDisplayErrorComesFirstAndAloneAndAMissingSoundDeviceIsOneLine) {
    auto dir = sdltest::scratch();
    // Each first string is in the form the env command takes: -u removes a variable and NAME=value
    // sets one. SDL_VIDEODRIVER is removed in every row so that SDL looks for a real display. A
    // DISPLAY that is set but empty must read the same as one that is not set.
    const std::pair<const char*, const char*> displays[] = {
        {"-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:97", "the display \":97\" cannot be reached"},
        {"-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u DISPLAY SDL_AUDIODRIVER=dummy",
         "no display found (is DISPLAY or WAYLAND_DISPLAY set?)"},
        {"-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY= SDL_AUDIODRIVER=dummy",
         "no display found (is DISPLAY or WAYLAND_DISPLAY set?)"},
        {"-u SDL_VIDEODRIVER -u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=cardbelt-none",
         "the Wayland display \"cardbelt-none\" cannot be reached"},
        {"-u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=:97 WAYLAND_DISPLAY=cardbelt-none",
         "neither the display \":97\" nor the Wayland display \"cardbelt-none\" can be reached"},
    };
    for (const auto& [env, why] : displays) {
        // Should a window open after all, --quit-after still ends the run, so a failure does not
        // hang the test.
        Outcome r = run(window, "--quit-after 2000", dir, "", env);
        // Exit 1 sets this apart from the exit 2 of a refused argument: the command line is good,
        // but the window cannot be opened.
        EXPECT_EQ(r.exit, 1) << env;
        EXPECT_EQ(r.err, std::string("cardbelt: cannot open a window: ") + why + "\n") << env;
        EXPECT_EQ(r.out, "") << "nothing started";
    }
    Outcome r = run(window, "--quit-after 200", dir, "", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-driver");
    EXPECT_EQ(r.exit, 0) << r.err;
    // Only the start of the line is fixed. What follows the bracket gives the reason and is left
    // open.
    EXPECT_EQ(r.err.rfind("cardbelt: no audio device (", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.out.find("0 advert.request"), std::string::npos) << "the start-up ran";
}

}  // namespace
