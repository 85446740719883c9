// Each behaviour class keeps its fixed names in one struct, `struct <Class>::Names`, which both its
// code and its fixedNames() read. This reads the sources of the behaviours: every name of such a
// struct is declared by a function of its file that builds fixed names (fixedNames(), or a helper
// returning FixedNames that one calls), directly or in a list of the struct that it declares, and
// is used by the code beside it, so a name that is no longer played or reached is not left
// declared.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The source with comments dropped and string literals emptied, so only code is searched.
std::string codeOf(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (text[i] == '"') {
            out += "\"\"";
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct Span {
    size_t begin, end;
    bool holds(size_t at) const { return at >= begin && at < end; }
};

// From an opening brace to its closing one.
size_t closingBrace(const std::string& code, size_t open) {
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == '{') ++depth;
        if (code[i] == '}' && --depth == 0) return i + 1;
    }
    return code.size();
}

// The bodies of the functions that return fixed names (by value or by reference).
std::vector<Span> fixedNamesBodies(const std::string& code) {
    std::vector<Span> bodies;
    static const std::regex head(R"(FixedNames\s*&?\s+[\w:]+\([^)]*\)\s*\{)");
    for (std::sregex_iterator it(code.begin(), code.end(), head), end; it != end; ++it) {
        size_t open = it->position() + it->length() - 1;
        bodies.push_back({open, closingBrace(code, open)});
    }
    return bodies;
}

struct NamesBlock {
    std::string owner;
    Span span;
    std::vector<std::string> names;           // every constant of the struct
    std::map<std::string, std::string> lists;  // a list constant and its initializer
};

std::vector<NamesBlock> namesBlocks(const std::string& code) {
    std::vector<NamesBlock> blocks;
    static const std::regex head(R"(struct\s+(\w+)::Names\s*\{)");
    static const std::regex member(R"(\b(k[A-Z]\w*)\s*(=|\{))");
    for (std::sregex_iterator it(code.begin(), code.end(), head), end; it != end; ++it) {
        NamesBlock b;
        b.owner = (*it)[1];
        size_t open = it->position() + it->length() - 1;
        b.span = {open, closingBrace(code, open)};
        const std::string body = code.substr(open, b.span.end - open);
        for (std::sregex_iterator m(body.begin(), body.end(), member); m != end; ++m) {
            b.names.push_back((*m)[1]);
            if ((*m)[2] == "{") {
                size_t from = m->position() + m->length() - 1;
                b.lists[(*m)[1]] = body.substr(from, closingBrace(body, from) - from);
            }
        }
        blocks.push_back(std::move(b));
    }
    return blocks;
}

// Where `Names::<name>` is used in the code, outside the struct itself.
std::vector<size_t> usesOf(const std::string& code, const NamesBlock& block, const std::string& name) {
    std::vector<size_t> at;
    const std::regex use("\\bNames::" + name + "\\b");
    for (std::sregex_iterator it(code.begin(), code.end(), use), end; it != end; ++it)
        if (!block.span.holds(it->position())) at.push_back(it->position());
    return at;
}

// The faults of one source file: a name of a Names struct that fixedNames() does not declare, or
// that nothing but fixedNames() uses.
std::vector<std::string> faultsOf(const std::string& text, const std::string& file) {
    const std::string code = codeOf(text);
    const std::vector<Span> bodies = fixedNamesBodies(code);
    auto inFixedNames = [&](size_t at) {
        for (const Span& b : bodies)
            if (b.holds(at)) return true;
        return false;
    };
    std::vector<std::string> faults;
    for (const NamesBlock& block : namesBlocks(code)) {
        auto declared = [&](const std::string& name) {
            for (size_t at : usesOf(code, block, name))
                if (inFixedNames(at)) return true;
            return false;
        };
        for (const std::string& name : block.names) {
            const std::string what = file + ": " + block.owner + "::Names::" + name;
            bool listed = false;
            for (const auto& [list, items] : block.lists)
                if (std::regex_search(items, std::regex("\\b" + name + "\\b")) && declared(list)) listed = true;
            if (!declared(name) && !listed) faults.push_back(what + " is not declared by fixedNames()");
            // A list of the struct's own names is used through them; a list of names of its own is
            // used itself.
            auto list = block.lists.find(name);
            if (list != block.lists.end() &&
                std::any_of(block.names.begin(), block.names.end(),
                            [&](const std::string& n) { return std::regex_search(list->second, std::regex("\\b" + n + "\\b")); }))
                continue;
            const auto uses = usesOf(code, block, name);
            if (std::none_of(uses.begin(), uses.end(), [&](size_t at) { return !inFixedNames(at); }))
                faults.push_back(what + " is declared but not used");
        }
    }
    return faults;
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(FixedNames, EveryNameOfABehavioursListIsDeclaredAndUsed) {
    const fs::path src = fs::path(CARDBELT_TEST_DIR).parent_path() / "src";
    std::vector<std::string> faults;
    int blocks = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = slurp(entry.path());
        blocks += static_cast<int>(namesBlocks(codeOf(text)).size());
        for (auto& f : faultsOf(text, fs::relative(entry.path(), src).string())) faults.push_back(f);
    }
    EXPECT_GE(blocks, 10) << "the behaviours' name lists are found";
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The check itself, on a small class: each fault is told, and the sound played by its list only
// counts as used.
TEST(FixedNames, TheCheckTellsANameNotDeclaredAndOneNotUsed) {
    const std::string good = R"(
struct Lamp::Names {
    static constexpr std::string_view kOnSound = "lampOnSound";  // "kGone = 1" in a comment is no name
    static constexpr std::array kSounds{kOnSound};
    static constexpr std::string_view kActive = "active";
};
platform::FixedNames Lamp::fixedNames() {
    platform::FixedNames names;
    return root::addCommonSounds(names, Names::kSounds).labels({Names::kActive});
}
void Lamp::firstShown() { sounds.make(*this, Names::kSounds); }
void Lamp::tapped() { gotoAndPlay(Names::kActive); playThen(*this, sounds[Names::kOnSound]); }
)";
    EXPECT_EQ(faultsOf(good, "lamp.cpp"), std::vector<std::string>{});
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> edits;  // each first text becomes the second
        std::vector<std::string> faults;
    } cases[] = {
        {"a label no longer gone to", {{"gotoAndPlay(Names::kActive); ", ""}}, {"lamp.cpp: Lamp::Names::kActive is declared but not used"}},
        {"a sound no longer played", {{"playThen(*this, sounds[Names::kOnSound]);", ""}},
         {"lamp.cpp: Lamp::Names::kOnSound is declared but not used"}},
        {"a label gone to but not declared", {{".labels({Names::kActive})", ""}},
         {"lamp.cpp: Lamp::Names::kActive is not declared by fixedNames()"}},
        {"a label declared by a helper that builds fixed names",
         {{".labels({Names::kActive})", ".labels({})"},
          {"void Lamp::firstShown()",
           "platform::FixedNames& Lamp::declareOn(platform::FixedNames& n) { return n.labels({Names::kActive}); }\nvoid Lamp::firstShown()"}},
         {}},
        {"a list of its sounds not declared", {{"addCommonSounds(names, Names::kSounds)", "addCommonSounds(names, {})"}},
         {"lamp.cpp: Lamp::Names::kOnSound is not declared by fixedNames()", "lamp.cpp: Lamp::Names::kSounds is not declared by fixedNames()"}},
        {"a list of names of its own declared but not used",
         {{"    static constexpr std::string_view kActive", "    static constexpr std::array kParts{std::string_view(\"arm\")};\n    static constexpr std::string_view kActive"},
          {".labels({Names::kActive})", ".labels({Names::kActive}).child(Names::kParts[0])"}},
         {"lamp.cpp: Lamp::Names::kParts is declared but not used"}},
    };
    for (const Case& c : cases) {
        std::string text = good;
        for (const auto& [from, to] : c.edits) {
            size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << c.what;
            text.replace(at, from.size(), to);
        }
        EXPECT_EQ(faultsOf(text, "lamp.cpp"), c.faults) << c.what;
    }
}

}  // namespace
