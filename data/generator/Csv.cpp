/*
 * Reads a comma-separated table. Read loads a whole file and passes it to Parse. Parse takes the
 * first line that is neither blank nor a '#' comment as the header and every later such line as a
 * row of trimmed fields, and records each row's line number. Column, Text, Number and Integer find
 * fields by header name, and Where gives "origin:line" for error messages. There is no quoting:
 * every comma splits a field.
 */
#include "data/generator/Csv.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace refdata {
namespace {

// Tabs and CR are stripped as well as spaces, because lines are split on '\n' only and CRLF files
// would otherwise leave '\r' behind. A line of only whitespace becomes empty.
std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const auto comma = line.find(',', start);
        // When no comma is found, substr clamps the count and the field runs to the end of the
        // line. "a, b," gives "a", "b" and "", so a trailing comma adds an empty field.
        fields.push_back(Trim(line.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return fields;
}

} // namespace

CsvTable CsvTable::Read(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be opened");
    std::ostringstream content;
    content << in.rdbuf();
    return Parse(content.str(), file.string());
}

CsvTable CsvTable::Parse(std::string_view content, const std::string &origin) {
    CsvTable table;
    table.origin_ = origin;
    // Blank and comment lines are counted too, so the numbers in messages match the lines of the
    // file.
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < content.size()) {
        auto end = content.find('\n', pos);
        // A last line without a newline still gets read.
        if (end == std::string_view::npos)
            end = content.size();
        const std::string line = Trim(content.substr(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        auto fields = Split(line);
        if (table.header_.empty()) {
            table.header_ = std::move(fields);
            continue;
        }
        // Every row must have exactly as many fields as the header.
        if (fields.size() != table.header_.size())
            throw std::runtime_error(origin + ":" + std::to_string(lineNumber) + ": " +
                                     std::to_string(fields.size()) + " fields, the header has " +
                                     std::to_string(table.header_.size()));
        table.rows_.push_back(std::move(fields));
        table.lines_.push_back(lineNumber);
    }
    // A file with only blank or comment lines is rejected.
    if (table.header_.empty())
        throw std::runtime_error(origin + ": no header line");
    return table;
}

std::size_t CsvTable::Column(std::string_view column) const {
    // The search is linear, and the first column with that name wins if a name repeats.
    for (std::size_t i = 0; i < header_.size(); ++i)
        if (header_[i] == column)
            return i;
    throw std::runtime_error(origin_ + ": no column " + std::string(column));
}

const std::string &CsvTable::Text(std::size_t row, std::string_view column) const {
    // An out-of-range row throws std::out_of_range from at().
    return rows_.at(row)[Column(column)];
}

double CsvTable::Number(std::size_t row, std::string_view column) const {
    const std::string &field = Text(row, column);
    double value = 0;
    const char *first = field.data();
    const char *last = first + field.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars does not depend on the locale and does not accept a leading '+'. Trailing text
    // such as "1.5x" fails the ptr check, and "inf" or "nan", which from_chars can parse, are
    // rejected by isfinite.
    if (field.empty() || ec != std::errc() || ptr != last || !std::isfinite(value))
        throw std::runtime_error(Where(row) + ": " + std::string(column) + " '" + field +
                                 "' is not a number");
    return value;
}

int CsvTable::Integer(std::size_t row, std::string_view column) const {
    const std::string &field = Text(row, column);
    int value = 0;
    const char *first = field.data();
    const char *last = first + field.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // "3.0" fails because parsing stops at '.', and values that do not fit in an int fail with
    // result_out_of_range.
    if (field.empty() || ec != std::errc() || ptr != last)
        throw std::runtime_error(Where(row) + ": " + std::string(column) + " '" + field +
                                 "' is not a whole number");
    return value;
}

std::string CsvTable::Where(std::size_t row) const {
    return origin_ + ":" + std::to_string(lines_.at(row));
}

} // namespace refdata
