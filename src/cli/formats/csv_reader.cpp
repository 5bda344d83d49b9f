#include "formats/csv_reader.h"

namespace quorvane {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reads the text one cell at a time; the position is the byte after what was read.
class CsvCursor
{
public:
    explicit CsvCursor(std::string_view text)
        : m_text(text)
    {
    }

    bool AtEnd() const { return m_at == m_text.size(); }
    std::size_t Position() const { return m_at; }

    // Skips the line ends before a row: an empty line holds no row.
    void SkipLineEnds()
    {
        while (!AtEnd() && IsLineEnd(m_text[m_at]))
            ++m_at;
    }

    // One cell and the separator after it; true when a comma followed, so the row goes on.
    bool ReadCell(std::string &cell)
    {
        if (!AtEnd() && m_text[m_at] == '"')
            ReadQuoted(cell);
        else
            ReadPlain(cell);
        if (AtEnd() || IsLineEnd(m_text[m_at]))
            return false;
        if (m_text[m_at] != ',')
            throw CsvSyntaxError("text after the closing quote of a cell", m_at + 1);
        ++m_at;
        return true;
    }

private:
    void ReadPlain(std::string &cell)
    {
        const std::size_t end = m_text.find_first_of(",\r\n\"", m_at);
        const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
        if (stop < m_text.size() && m_text[stop] == '"')
            throw CsvSyntaxError("a quote inside a cell that does not begin with one", stop + 1);
        cell.assign(m_text.substr(m_at, stop - m_at));
        m_at = stop;
    }

    void ReadQuoted(std::string &cell)
    {
        const std::size_t opening = m_at++;
        for (;;) {
            const std::size_t quote = m_text.find('"', m_at);
            if (quote == std::string_view::npos)
                throw CsvSyntaxError("a quoted cell that is never closed", opening + 1);
            cell.append(m_text.substr(m_at, quote - m_at));
            m_at = quote + 1;
            if (AtEnd() || m_text[m_at] != '"')
                return;
            cell += '"';
            ++m_at;
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

CsvSyntaxError::CsvSyntaxError(const std::string &reason, std::size_t byte)
    : std::runtime_error(reason + " near byte " + std::to_string(byte))
    , m_byte(byte)
{
}

std::vector<CsvRow> ReadCsvRows(std::string_view text, std::vector<std::size_t> *lines)
{
    std::vector<CsvRow> rows;
    CsvCursor cursor(text);
    std::size_t line = 1;
    std::size_t counted = 0;
    for (cursor.SkipLineEnds(); !cursor.AtEnd(); cursor.SkipLineEnds()) {
        // A line ends at LF, or at a CR that no LF follows.
        for (; counted < cursor.Position(); ++counted)
            if (text[counted] == '\n' || (text[counted] == '\r' && text[counted + 1] != '\n'))
                ++line;
        if (lines)
            lines->push_back(line);
        CsvRow &row = rows.emplace_back();
        while (cursor.ReadCell(row.emplace_back()))
            ;
    }
    return rows;
}

} // namespace quorvane
