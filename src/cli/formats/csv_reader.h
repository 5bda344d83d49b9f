#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

using CsvRow = std::vector<std::string>;

// Text that is not CSV: what is wrong, and the byte (counted from 1) where the reader saw it.
class CsvSyntaxError : public std::runtime_error
{
public:
    CsvSyntaxError(const std::string &reason, std::size_t byte);
    std::size_t Byte() const { return m_byte; }

private:
    std::size_t m_byte;
};

// The rows of CSV text as RFC 4180 has them, strictly: cells separated by commas, a cell in
// double quotes may hold commas, line breaks and doubled quotes, blanks belong to their cell. A row
// ends at CR LF, LF or CR; empty lines hold no row. A quote inside an unquoted cell, text after a
// closing quote, or a quote that is never closed throws CsvSyntaxError. With lines, the line each
// row begins on (counted from 1) is added to it.
std::vector<CsvRow> ReadCsvRows(std::string_view text, std::vector<std::size_t> *lines = nullptr);

} // namespace quorvane
