/*
 * Turns tab-separated text into a header and rows of cells, refusing malformed input with a
 * LibraryError. readTable loads a plain file's bytes and hands them to parseTable, which trims
 * each line, checks its bytes and splits it at the tabs. The first line with content becomes the
 * header, and every later one must match its cell count. Each row is stored together with its file
 * line number, so where() can point a later message at the source line.
 */
#include "table.h"

#include <fstream>
#include <sstream>

#include "errors.h"

namespace platform {

namespace {
// The column (from 1, in characters) of the first byte that is not part of well-formed UTF-8:
// no stray continuation byte, no overlong form, no surrogate, nothing past U+10FFFF. 0 when none.
size_t firstBadUtf8Column(const std::string& line) {
    // Counts characters while i counts bytes: with a two-byte letter first and a bad byte next,
    // the answer is 2, not 3.
    size_t column = 1;
    for (size_t i = 0; i < line.size(); ++column) {
        auto b = static_cast<unsigned char>(line[i]);
        // Length 0 marks a byte that cannot start a character: 0x80 to 0xBF are continuation
        // bytes, 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 up would pass U+10FFFF.
        size_t length = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > line.size()) return column;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return column;
        // Some lead bytes narrow the range of the second byte: ED A0 80 would be the surrogate
        // U+D800, and F4 90 80 80 would be U+110000.
        auto second = static_cast<unsigned char>(length > 1 ? line[i + 1] : 0);
        if ((b == 0xE0 && second < 0xA0) || (b == 0xED && second > 0x9F) || (b == 0xF0 && second < 0x90) ||
            (b == 0xF4 && second > 0x8F))
            return column;
        i += length;
    }
    return 0;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    // A line with n tabs gives n + 1 cells, so "a", tab, tab, "b" gives "a", "", "b", and a tab at
    // the end adds a last empty cell.
    for (;;) {
        size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}
}  // namespace

size_t Table::column(std::string_view name) const {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return i;
    throw LibraryError(file + ": no column \"" + std::string(name) + "\"");
}

// A row index past the end throws std::out_of_range from at().
std::string Table::where(size_t row) const { return file + ":" + std::to_string(lines.at(row)); }

Table parseTable(const std::string& text, const std::string& fileName) {
    Table t;
    t.file = fileName;
    std::istringstream in(text);
    std::string line;
    // Blank lines are counted too, so the numbers in messages match what an editor shows.
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A byte order mark (some editors write one) is no part of the first column's name.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        // getline takes off the "\n" alone. The "\r" must go before the blank test, or an empty
        // line of a CRLF file would count as one cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // A NUL is well-formed UTF-8, so the check after this one would let it through.
        if (line.find('\0') != std::string::npos)
            throw LibraryError(fileName + ":" + std::to_string(number) + ": not a text line");
        if (size_t column = firstBadUtf8Column(line))
            throw LibraryError(fileName + ":" + std::to_string(number) + ":" + std::to_string(column) + ": not valid UTF-8");
        auto cells = splitTabs(line);
        // An empty header means none has been read yet; splitTabs returns at least one cell, so
        // storing it ends this state.
        if (t.header.empty()) {
            for (const auto& c : cells)
                if (c.empty()) throw LibraryError(fileName + ":" + std::to_string(number) + ": empty column name");
            t.header = std::move(cells);
            continue;
        }
        if (cells.size() != t.header.size()) {
            std::string what = fileName + ":" + std::to_string(number) + ": " + std::to_string(cells.size());
            what += cells.size() == 1 ? " cell" : " cells";
            what += " where the header has " + std::to_string(t.header.size());
            throw LibraryError(what);
        }
        // rows and lines must grow together: where() uses a row's index to look up its line.
        t.rows.push_back(std::move(cells));
        t.lines.push_back(number);
    }
    if (t.header.empty()) throw LibraryError(fileName + ": no header line");
    return t;
}

Table readTable(const std::filesystem::path& path) {
    // Only a plain file: a folder reads as nothing, and a pipe or a device may never end.
    std::error_code ec;
    // With an error_code a failure comes back in the status instead of as a filesystem_error, so
    // callers get a LibraryError.
    auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) throw LibraryError(path.string() + ": cannot be read (no such file)");
    if (!std::filesystem::is_regular_file(status)) throw LibraryError(path.string() + ": cannot be read (not a file)");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LibraryError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseTable(text.str(), path.string());
}

}  // namespace platform
