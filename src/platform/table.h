#pragma once
// Tab-separated tables of UTF-8 text: a header line naming the columns, then one row a line. A byte
// order mark at the head is skipped, blank lines too; every other line must have exactly one cell
// per column (cells may be empty).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Table {
    std::string file;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;  // the file line of each row, from 1

    // The index of a column; LibraryError naming the file when there is none.
    [[nodiscard]] size_t column(std::string_view name) const;
    // "file:line" of a row, for messages.
    [[nodiscard]] std::string where(size_t row) const;
};

// Reads a table; LibraryError naming file and line when it cannot.
Table readTable(const std::filesystem::path& path);
Table parseTable(const std::string& text, const std::string& fileName);

}  // namespace platform
