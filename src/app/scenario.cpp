/*
 * Turns scenario text into a list of checked commands, then plays that list against a stage and a
 * scripted HTTP object. parseScript settles what needs no stage (command names, word counts,
 * numbers), so a bad line is refused before a single command has run. Paths stay text until their
 * command runs, because earlier commands can change the tree they are looked up in. runScript
 * relies on the argument counts parseScript has enforced and indexes the arguments without testing
 * them again.
 */
#include "scenario.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <sstream>

#include "menus/open_panel.h"
#include "platform/clip.h"
#include "platform/headless/headless_backend.h"
#include "platform/stage.h"

namespace app {

namespace {

// Being noreturn, it lets callers dereference an optional right after testing it. A message reads
// like "a.txt:3: unknown command ...".
[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
    throw ScriptError(file + ":" + std::to_string(line) + ": " + what);
}

// A script's word in quotes, for a message (the messages' sink makes it printable). Built by
// appending: GCC 12 at -O3 misreads a concatenation that starts from a literal.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    out += s;
    out += '"';
    return out;
}

double coordinate(const std::string& s, const std::string& file, int line) {
    auto v = decimalNumber(s);
    // The limit is inclusive: 1000000 passes and 1000000.5 is refused. decimalNumber lets no NaN
    // through, which this comparison would accept.
    if (!v || std::fabs(*v) > 1e6) fail(file, line, quoted(s) + " is not a coordinate");
    return *v;
}

int64_t milliseconds(const std::string& s, const std::string& file, int line) {
    // A day of virtual time at most: longer waits are typing mistakes.
    auto v = wholeNumber(s, 86400000);
    if (!v) fail(file, line, quoted(s) + " is not a time in ms (0 to 86400000)");
    return *v;
}

// A plain comparison does not depend on the locale and is defined for negative char values, which
// std::isdigit is not.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<int64_t> wholeNumber(std::string_view s, int64_t max) {
    if (s.empty()) return std::nullopt;
    int64_t v = 0;
    for (char c : s) {
        // The first test keeps v * 10 in the second from overflowing, and together they keep v
        // within max. With max 86400000, "86400001" reaches v = 8640000, which is not above max /
        // 10, but 86400000 > 86400000 - 1 then refuses the last digit. Leading zeros are fine:
        // "007" is 7.
        if (!isDigit(c) || v > max / 10 || v * 10 > max - (c - '0')) return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The form is checked by hand because from_chars stops at the first character that does not fit
// and still reports success: "12abc" would give 12. Digits are needed on both sides of a dot, so
// "5." and ".5" are refused.
std::optional<double> decimalNumber(std::string_view s) {
    size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
    // Moves the shared index i past a run of digits and tells whether there was at least one.
    auto digits = [&] {
        size_t from = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        return i > from;
    };
    if (!digits()) return std::nullopt;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!digits()) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    double v = 0;
    // Out of range (more than 300-odd digits) leaves v untouched: that is no number either.
    if (std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed).ec != std::errc{}) return std::nullopt;
    return v;
}

Script parseScript(const std::string& text, const std::string& file) {
    Script script{file, {}};
    // Tested before the text is copied into the stream; a text of exactly 1048576 bytes still
    // passes.
    if (text.size() > kMaxScriptBytes)
        throw ScriptError(file + ": longer than " + std::to_string(kMaxScriptBytes) + " bytes, the most a script may hold");
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Counted before any line is skipped, so that blank and comment lines keep the numbers in
        // messages in step with the file.
        ++line;
        if (raw.size() > kMaxLineBytes) {
            std::string what = "the line is longer than ";
            what += std::to_string(kMaxLineBytes);
            what += " bytes, the most a line may hold";
            fail(file, line, what);
        }
        // A word beginning with '#' starts a comment, except a path in first place ("#0.x"): the
        // argument of tap and dump, and the one-word form of press, move and release.
        std::istringstream words(raw);
        Command c;
        c.line = line;
        // A blank line yields no word, and the || then keeps name[0] from being read. A '\r' left
        // by a CRLF line end counts as white space and disappears here too.
        if (!(words >> c.name) || c.name[0] == '#') continue;
        for (std::string w; words >> w;) {
            bool pathArgument = c.args.empty() && (c.name == "tap" || c.name == "dump" || c.name == "press" ||
                                                   c.name == "move" || c.name == "release");
            // Only the first argument can be such a path: "press #0 #1" keeps "#0" and drops the
            // rest, while "wait #5" has no argument left and fails on its usage.
            if (w[0] == '#' && !pathArgument) break;
            c.args.push_back(w);
        }
        // Both bounds are inclusive. The usage text is read only during the call, so a caller may
        // pass the characters of a temporary string.
        auto want = [&](size_t min, size_t max, const char* usage) {
            if (c.args.size() < min || c.args.size() > max) fail(file, line, std::string("usage: ") + usage);
        };
        if (c.name == "tap" || c.name == "dump") {
            want(0, 1, c.name == "tap" ? "tap <path>" : "dump <path>");
            // dump without a path means the root, but tap has to name its clip, which the shared
            // lower bound of 0 does not enforce.
            if (c.name == "tap" && c.args.empty()) fail(file, line, "usage: tap <path>");
        } else if (c.name == "press" || c.name == "move" || c.name == "release") {
            // One word is a clip's path, two are a point.
            want(1, 2, (c.name + " <x> <y> | " + c.name + " <path>").c_str());
            // A single word is not checked here: "press 10" is a path to a clip named "10" and
            // fails only when run, if nothing has that name.
            if (c.args.size() == 2) {
                c.x = coordinate(c.args[0], file, line);
                c.y = coordinate(c.args[1], file, line);
            }
        } else if (c.name == "tapat") {
            want(2, 2, "tapat <x> <y>");
            c.x = coordinate(c.args[0], file, line);
            c.y = coordinate(c.args[1], file, line);
        } else if (c.name == "wait") {
            want(1, 1, "wait <ms>");
            c.ms = milliseconds(c.args[0], file, line);
        } else if (c.name == "http") {
            want(1, 2, "http ok|fail [<delayMs>]");
            if (c.args[0] != "ok" && c.args[0] != "fail") fail(file, line, "usage: http ok|fail [<delayMs>]");
            // Without a delay, ms keeps its initial 0.
            if (c.args.size() == 2) c.ms = milliseconds(c.args[1], file, line);
        } else if (c.name == "legend") {
            want(0, 0, "legend");
        } else if (c.name == "key") {
            want(1, 1, "key escape");
            if (c.args[0] != "escape") fail(file, line, "usage: key escape");
        } else {
            // runScript has no branch for unknown names and would pass over them silently, so they
            // have to be stopped here.
            fail(file, line, "unknown command \"" + c.name + "\"");
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

// Goes down one part per turn. For "#0.x" the first part is "#0", the root's child at index 0;
// start then becomes 3 and "x" is looked up by name in that child.
platform::DisplayObject* resolvePath(platform::Stage& stage, const std::string& path) {
    platform::DisplayObject* at = stage.root();
    if (!at || path.empty() || path == ".") return at;
    size_t start = 0;
    for (;;) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        auto* c = dynamic_cast<platform::Container*>(at);
        // Only the last part may name something that is not a container. A leading, doubled or
        // trailing dot, as in "a..b" or "a.", gives an empty part, and the path then names
        // nothing.
        if (!c || part.empty()) return nullptr;
        if (part[0] == '#') {
            // The INT_MAX bound keeps the cast to int below exact. A lone "#" leaves an empty
            // string, which is no number.
            auto index = wholeNumber(std::string_view(part).substr(1), INT_MAX);
            if (!index) return nullptr;
            at = c->getChildAt(static_cast<int>(*index));
        } else {
            at = c->getChildByName(part);
        }
        if (!at) return nullptr;
        if (dot == std::string::npos) return at;
        start = dot + 1;
    }
}

namespace {
// Writes an object before its children, indenting two spaces per level. A "-" stands for an empty
// name or label; class, frame and label appear for clips only.
void dumpLines(platform::Stage& stage, platform::DisplayObject& o, int depth) {
    std::string line = "dump " + std::string(static_cast<size_t>(depth) * 2, ' ') + (o.name.empty() ? "-" : o.name);
    if (auto* clip = dynamic_cast<platform::Clip*>(&o)) {
        std::string label = clip->currentLabel();
        line += " " + clip->className() + " frame=" + std::to_string(clip->currentFrame()) +
                " label=" + (label.empty() ? "-" : label);
    }
    line += std::string(" visible=") + (o.visible ? "1" : "0");
    stage.log(line);
    // Children are walked whatever their visibility, so hidden subtrees are listed as well.
    if (auto* c = dynamic_cast<platform::Container*>(&o))
        for (const auto& child : c->children()) dumpLines(stage, *child, depth + 1);
}
}  // namespace

void dumpTree(platform::Stage& stage, platform::DisplayObject& object) { dumpLines(stage, object, 0); }

void runScript(const Script& script, platform::Stage& stage, platform::headless::ScriptedHttp& http) {
    for (const auto& c : script.commands) {
        // Looks the path up only when a command calls it, so commands without a path cannot fail
        // here and the others see the tree as the preceding commands left it.
        auto target = [&]() -> platform::DisplayObject& {
            const std::string path = c.args.empty() ? "." : c.args[0];
            auto* o = resolvePath(stage, path);
            if (!o) fail(script.file, c.line, "path \"" + path + "\" names no clip");
            return *o;
        };
        if (c.name == "tap") {
            auto& o = target();
            if (!stage.tapOn(o)) stage.reportError("tap " + c.args[0] + ": the clip cannot take a tap");
        } else if (c.name == "tapat") {
            stage.press({c.x, c.y});
            stage.release({c.x, c.y});
        } else if (c.name == "press" || c.name == "move" || c.name == "release") {
            // A path stands for the centre of the shapes its clip takes input on; the point is then
            // hit-tested like any other.
            const platform::Point p = c.args.size() == 1 ? stage.hitCentre(target()) : platform::Point{c.x, c.y};
            if (c.name == "press") stage.press(p);
            else if (c.name == "move") stage.move(p);
            else stage.release(p);
        } else if (c.name == "wait") {
            stage.advanceMs(c.ms);
        } else if (c.name == "http") {
            http.script(c.args[0] == "ok", c.ms);
        } else if (c.name == "legend") {
            auto* root = stage.root();
            // The jump below goes to frame 3, so a root with fewer frames stops the run with a
            // ScriptError.
            if (!root || root->totalFrames() < 3) fail(script.file, c.line, "the root has no legend screen");
            stage.event([&] { root->gotoAndStop(3); });
        } else if (c.name == "dump") {
            dumpTree(stage, target());
        } else if (c.name == "key") {
            // Escape as the window takes it: the open panel's close control is tapped; with none
            // open the window quits, so the run ends here.
            if (!menus::closeTopPanel(stage)) return;
        }
    }
}

}  // namespace app
