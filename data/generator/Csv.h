#pragma once
// The small CSV dialect of the reference-data sources: '#' starts a comment line, the first
// other line names the columns, fields are separated by commas and trimmed; no quoting.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace refdata {

class CsvTable {
public:
    // Throws std::runtime_error naming the file and line on a malformed file.
    static CsvTable Read(const std::filesystem::path &file);
    static CsvTable Parse(std::string_view content, const std::string &origin);

    std::size_t RowCount() const { return rows_.size(); }
    const std::string &Text(std::size_t row, std::string_view column) const;
    // Locale-free: "." is the only decimal separator; the whole field must be a number.
    double Number(std::size_t row, std::string_view column) const;
    int Integer(std::size_t row, std::string_view column) const;
    // "file:line" of a row, for messages.
    std::string Where(std::size_t row) const;
    const std::string &Origin() const { return origin_; }

private:
    std::size_t Column(std::string_view column) const;

    std::string origin_;
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> lines_;
};

} // namespace refdata
