// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/recovery_file.h"

#include "document/document.h"
#include "document/saved_texts.h"
#include "files/file_access.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

namespace quorvane {

namespace {

// The first version kept every 8-bit text; the second the changed ones, still 8-bit, with the
// digests of their bytes as read; the third adds the character set and keeps 16-bit units.
constexpr std::string_view kFirstMagic = "Quorvane recovery 1\n";
constexpr std::string_view kSecondMagic = "Quorvane recovery 2\n";
constexpr std::string_view kMagic = "Quorvane recovery 3\n";
// All are of one length.
static_assert(kFirstMagic.size() == kMagic.size() && kSecondMagic.size() == kMagic.size());
// The trailer's key with its space; the 16 digits of Hex and a line break follow it.
constexpr std::string_view kCheck = "check ";

// Fills the digits from the last one back, four bits at a time, and keeps the leading zeros: 0x2f
// gives fourteen zeros and then "2f". HexNumber refuses a digest of any other length.
std::string Hex(std::uint64_t value)
{
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int k = 15; k >= 0; --k, value >>= 4)
        text[static_cast<std::size_t>(k)] = kDigits[value & 0xF];
    return text;
}

// Writes the header lines and length-prefixed blocks that Reader takes apart again.
class Writer
{
public:
    void Line(std::string_view key, std::string_view value)
    {
        Bytes.append(key).append(" ").append(value).append("\n");
    }
    void Number(std::string_view key, std::int64_t value) { Line(key, std::to_string(value)); }
    // Any bytes, line breaks included: the length first, then the bytes on lines of their own.
    void Block(std::string_view key, std::string_view value)
    {
        // The length leaves out the closing line break: "ab", a line break and "cd" under the key
        // "text" give the line "text 5", the five bytes and one more line break.
        Number(key, static_cast<std::int64_t>(value.size()));
        Bytes.append(value).append("\n");
    }

    // Starting with the magic puts it under the digest of SealRecovery as well.
    std::string Bytes { kMagic };
};

// Takes the content apart from the front, in the order it was written: a key other than the one
// asked for throws instead of being skipped. It holds a view, so the bytes must outlive it.
class Reader
{
public:
    explicit Reader(std::string_view bytes)
        : m_rest(bytes)
    {
    }

    std::string_view Line(std::string_view key)
    {
        const std::size_t end = m_rest.find('\n');
        // The space must follow the key at once, so that asking for "record" does not accept the
        // line "records 5". It also puts the line break beyond the key, which keeps the length
        // computed below from wrapping.
        if (end == std::string_view::npos || !m_rest.starts_with(key)
            || m_rest.substr(key.size(), 1) != " ")
            throw RecoveryDamaged("no \"" + std::string(key) + "\" line where one belongs");
        const std::string_view value = m_rest.substr(key.size() + 1, end - key.size() - 1);
        m_rest.remove_prefix(end + 1);
        return value;
    }

    std::int64_t Number(std::string_view key, std::int64_t low, std::int64_t high)
    {
        const std::string_view text = Line(key);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character that is no digit, so the end is compared too:
        // "12x" is refused, as are an empty value and one too large for 64 bits.
        if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
            throw RecoveryDamaged("a bad number in its \"" + std::string(key) + "\" line");
        return value;
    }

    std::uint64_t HexNumber(std::string_view key)
    {
        const std::string_view text = Line(key);
        std::uint64_t value = 0;
        const auto [end, error]
            = std::from_chars(text.data(), text.data() + text.size(), value, 16);
        // from_chars would take fewer digits as well; the fixed length refuses a digest that lost
        // some. Sixteen hexadecimal digits cannot overflow 64 bits.
        if (text.size() != 16 || error != std::errc() || end != text.data() + text.size())
            throw RecoveryDamaged("a bad digest in its \"" + std::string(key) + "\" line");
        return value;
    }

    std::string Block(std::string_view key)
    {
        // The upper bound is what remained before the length line was taken, so it is a little too
        // wide. It keeps size + 1 below from wrapping; the exact comparison with the remaining
        // bytes follows.
        const auto size
            = static_cast<std::size_t>(Number(key, 0, static_cast<std::int64_t>(m_rest.size())));
        // The size is compared first, which keeps the index in range. The line break behind the
        // bytes must be there too, or the next Line would start in the wrong place.
        if (m_rest.size() < size + 1 || m_rest[size] != '\n')
            throw RecoveryDamaged("a \"" + std::string(key) + "\" cut short");
        std::string value(m_rest.substr(0, size));
        m_rest.remove_prefix(size + 1);
        return value;
    }

    bool AtEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

// A text's units as bytes, low byte first, and back.
std::string UnitBytes(std::u16string_view units)
{
    // Shifts and masks make the order independent of the machine's: the unit 0x0142 becomes the
    // bytes 0x42 and 0x01.
    std::string bytes(2 * units.size(), '\0');
    for (std::size_t k = 0; k < units.size(); ++k) {
        bytes[2 * k] = static_cast<char>(units[k] & 0xFF);
        bytes[2 * k + 1] = static_cast<char>(units[k] >> 8);
    }
    return bytes;
}

std::u16string BytesUnits(std::string_view bytes)
{
    if (bytes.size() % 2 != 0)
        throw RecoveryDamaged("a text of an odd number of bytes");
    std::u16string units(bytes.size() / 2, u'\0');
    // The casts to unsigned char come before the shift and the or: where char is signed, a byte of
    // 0x80 or more would otherwise spread ones over the high byte.
    for (std::size_t k = 0; k < units.size(); ++k)
        units[k] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * k])
            | static_cast<unsigned char>(bytes[2 * k + 1]) << 8);
    return units;
}

// The whole content up to the check line must give the digest the check line names.
std::string_view CheckedContent(std::string_view bytes)
{
    if (!bytes.starts_with(kMagic) && !bytes.starts_with(kSecondMagic)
        && !bytes.starts_with(kFirstMagic))
        throw RecoveryDamaged("it is no recovery file of this program");
    // Searched from the end, as a kept text may hold "check " itself. The trailer must also start
    // a line, which the test of the character before it ensures.
    const std::size_t check = bytes.rfind(kCheck);
    if (check == std::string_view::npos || check == 0 || bytes[check - 1] != '\n')
        throw RecoveryDamaged("it is cut short");
    const std::string_view content = bytes.substr(0, check);
    Reader trailer(bytes.substr(check));
    // The digest covers the content with its last line break, just as SealRecovery took it.
    // Anything after the check line is refused too.
    if (trailer.HexNumber("check") != Digest(content) || !trailer.AtEnd())
        throw RecoveryDamaged("its content does not match its check");
    return content;
}

// The lines are asked for in the order RecoveryContent writes them; a change to one needs the same
// change in the other. Without a "charset" line the default of RecoveryInfo stays.
RecoveryInfo ReadInfo(Reader &reader, bool withCharset)
{
    RecoveryInfo info;
    info.ProcessId = reader.Number("process", 0, INT64_MAX);
    info.WrittenAt = reader.Number("time", INT64_MIN, INT64_MAX);
    info.FileName = reader.Block("file");
    info.TypeSection = reader.Block("type");
    if (withCharset) {
        const std::optional<CharsetId> charset = CharsetNamed(reader.Line("charset"));
        if (!charset)
            throw RecoveryDamaged("an unknown character set in its \"charset\" line");
        info.Charset = *charset;
    }
    // The counts are held to the program's limits here, before ReadEveryText reserves memory by
    // them and ReadChangedTexts uses them as the ranges of its numbers.
    info.RecordCount = static_cast<int>(reader.Number("records", 0, Document::kMaxRecords));
    info.FieldCount = static_cast<int>(reader.Number("fields", 0, FileType::kMaxFields));
    // The "size" and "modified" lines exist only after a 1; after a 0 Disk stays empty, as for a
    // new document.
    if (reader.Number("disk", 0, 1) == 1) {
        FileStamp stamp;
        stamp.Size = static_cast<std::uintmax_t>(reader.Number("size", 0, INT64_MAX));
        stamp.Modified = reader.Number("modified", INT64_MIN, INT64_MAX);
        info.Disk = stamp;
    }
    info.TailDigest = reader.HexNumber("tail");
    return info;
}

// The first version: every text, record by record, without digests.
std::vector<KeptText> ReadEveryText(Reader &reader, const RecoveryInfo &info)
{
    std::vector<KeptText> texts;
    texts.reserve(static_cast<std::size_t>(info.RecordCount) * info.FieldCount);
    for (int record = 1; record <= info.RecordCount; ++record)
        for (int field = 1; field <= info.FieldCount; ++field)
            texts.push_back({ record, field, WidenCodes(reader.Block("text")), std::nullopt });
    // Too few texts already fail in Block, so only surplus content is left to find here.
    if (!reader.AtEnd())
        throw RecoveryDamaged("it has more texts than its counts say");
    return texts;
}

// wide: the texts are 16-bit units, not the 8-bit codes of the second version.
std::vector<KeptText> ReadChangedTexts(Reader &reader, const RecoveryInfo &info, bool wide)
{
    std::vector<KeptText> texts;
    // No count of the texts is stored: they run to the end of the content, and none at all is
    // valid.
    while (!reader.AtEnd()) {
        KeptText kept;
        kept.Record = static_cast<int>(reader.Number("record", 1, info.RecordCount));
        kept.Field = static_cast<int>(reader.Number("field", 1, info.FieldCount));
        // Each pair must be greater than the last, record first, then field. After record 2, field
        // 5, both a second 2, 5 and a 2, 4 are refused, while 3, 1 is accepted; this gives the
        // order and uniqueness RecoveryRecord promises.
        if (!texts.empty()
            && std::pair(kept.Record, kept.Field)
                <= std::pair(texts.back().Record, texts.back().Field))
            throw RecoveryDamaged("its texts are out of order");
        kept.ReadDigest = reader.HexNumber("read");
        const std::string text = reader.Block("text");
        kept.Text = wide ? BytesUnits(text) : WidenCodes(text);
        texts.push_back(std::move(kept));
    }
    return texts;
}

} // namespace

std::string RecoveryBytes(RecoveryInfo info, const Document &document, const SavedTexts &saved)
{
    return SealRecovery(RecoveryContent(std::move(info), document, saved));
}

std::string RecoveryContent(RecoveryInfo info, const Document &document, const SavedTexts &saved)
{
    // Whatever counts the caller passed are replaced, so that the header agrees with the texts
    // below.
    info.RecordCount = document.RecordCount;
    info.FieldCount = document.FieldCount;
    Writer writer;
    writer.Number("process", info.ProcessId);
    writer.Number("time", info.WrittenAt);
    writer.Block("file", info.FileName);
    writer.Block("type", info.TypeSection);
    writer.Line("charset", CharsetName(document.CurrentType.Charset));
    writer.Number("records", info.RecordCount);
    writer.Number("fields", info.FieldCount);
    writer.Number("disk", info.Disk ? 1 : 0);
    if (info.Disk) {
        writer.Number("size", static_cast<std::int64_t>(info.Disk->Size));
        writer.Number("modified", info.Disk->Modified);
    }
    writer.Line("tail", Hex(Digest(document.Tail)));
    // Records ascend here and ChangedFields returns ascending fields, which is the order
    // ReadChangedTexts insists on. The file names the record first, while the calls take the field
    // first.
    for (int record = 1; record <= document.RecordCount; ++record) {
        for (const int field : saved.ChangedFields(document, record)) {
            writer.Number("record", record);
            writer.Number("field", field);
            // MergeRecoveredEdits compares this digest with that of the field's bytes on disk to
            // find a conflict.
            writer.Line("read", Hex(saved.ReadDigest(field, record)));
            writer.Block("text", UnitBytes(document.Texts(field, record)));
        }
    }
    // Bytes is a member, not a local variable, so a plain return would copy it.
    return std::move(writer.Bytes);
}

std::string SealRecovery(std::string content)
{
    // Taken before the check line is appended, as the digest must not cover itself. The content
    // has to end in a line break, or CheckedContent would not find the check at the start of a
    // line.
    const std::string check = Hex(Digest(content));
    content.append(kCheck).append(check).append("\n");
    return content;
}

RecoveryRecord ParseRecovery(std::string_view bytes)
{
    const std::string_view content = CheckedContent(bytes);
    const bool wide = content.starts_with(kMagic);
    // One length serves for all three magics, as the assertion at the top ensures.
    Reader reader(content.substr(kMagic.size()));
    RecoveryRecord record;
    record.Info = ReadInfo(reader, wide);
    // The first version has neither "record" nor "read" lines, so it needs a reader of its own;
    // the other two differ in how the text bytes become units.
    record.Texts = content.starts_with(kFirstMagic) ? ReadEveryText(reader, record.Info)
                                                    : ReadChangedTexts(reader, record.Info, wide);
    return record;
}

void WriteRecoveryFile(const std::string &path, std::string content)
{
    // The content must come unsealed, from RecoveryContent: after a second seal the inner check
    // line would be read as a "record" line and refused.
    ReplaceFile(path, SealRecovery(std::move(content)), PrivateFile());
}

RecoveryRecord ReadRecoveryFile(const std::string &path)
{
    std::string bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const std::runtime_error &error) {
        // std::system_error is a runtime_error too, so failures of the system also reach the
        // caller as RecoveryDamaged.
        throw RecoveryDamaged(error.what());
    }
    return ParseRecovery(bytes);
}

bool SetAsideRecoveryFile(const std::string &path)
{
    std::error_code error;
    // An earlier file of the ".damaged" name is replaced. The error code form reports a failure as
    // false instead of throwing.
    std::filesystem::rename(path, path + ".damaged", error);
    return !error;
}

std::optional<FileStamp> StampOf(const std::string &path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    // The time is in ticks of the file clock, with its own epoch, not the seconds since 1970 of
    // WrittenAt: it serves to compare stamps, not to show a time.
    return FileStamp { size, static_cast<std::int64_t>(modified.time_since_epoch().count()) };
}

} // namespace quorvane
