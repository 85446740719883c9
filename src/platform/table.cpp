#include "table.h"

#include <fstream>
#include <sstream>

#include "errors.h"

namespace platform {

namespace {
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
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

std::string Table::where(size_t row) const { return file + ":" + std::to_string(lines.at(row)); }

Table parseTable(const std::string& text, const std::string& fileName) {
    Table t;
    t.file = fileName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.find('\0') != std::string::npos)
            throw LibraryError(fileName + ":" + std::to_string(number) + ": not a text line");
        auto cells = splitTabs(line);
        if (t.header.empty()) {
            for (const auto& c : cells)
                if (c.empty()) throw LibraryError(fileName + ":" + std::to_string(number) + ": empty column name");
            t.header = std::move(cells);
            continue;
        }
        if (cells.size() != t.header.size())
            throw LibraryError(fileName + ":" + std::to_string(number) + ": " + std::to_string(cells.size()) +
                               " cells where the header has " + std::to_string(t.header.size()));
        t.rows.push_back(std::move(cells));
        t.lines.push_back(number);
    }
    if (t.header.empty()) throw LibraryError(fileName + ": no header line");
    return t;
}

Table readTable(const std::filesystem::path& path) {
    // Only a plain file: a folder reads as nothing, and a pipe or a device may never end.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw LibraryError(path.string() + ": cannot be read (not a file)");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LibraryError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseTable(text.str(), path.string());
}

}  // namespace platform
