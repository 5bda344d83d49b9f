#pragma once

#include "text/charset.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Document;

// The recovery file of a document with unsaved edits: its texts in the editor's form and what is
// needed to put them back over the same file, so that a crash loses no edit.

// The size and modification time of a file, to tell whether it changed since it was read or saved.
struct FileStamp
{
    std::uintmax_t size = 0;
    std::int64_t modified = 0;

    bool operator==(const FileStamp &) const = default;
};

// Everything a recovery file holds besides the texts.
struct RecoveryInfo
{
    // The editor process that wrote it.
    std::int64_t processId = 0;
    // When it was written, in seconds since 1970 (UTC).
    std::int64_t writtenAt = 0;
    // The document's name: "Untitled" for a new document, otherwise the file's path.
    std::string fileName;
    // The catalogue section of the document's file type.
    std::string typeSection;
    // The document's character set (written from the document; Western in files of version 1).
    CharsetId charset = CharsetId::Western;
    int recordCount = 0;
    int fieldCount = 0;
    // The file as it was last read or saved; none for a new document.
    std::optional<FileStamp> disk;
    // Digest of the bytes beyond the layout, which the recovery file does not hold.
    std::uint64_t tailDigest = 0;
};

struct RecoveryRecord
{
    RecoveryInfo info;
    // Fields 1..fieldCount of records 1..recordCount, record by record.
    std::vector<std::u16string> texts;
};

// A recovery file that cannot be used: cut short, altered, or of another program.
class RecoveryDamaged : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a recovery file for document; info's counts are taken from it.
std::string RecoveryBytes(RecoveryInfo info, const Document &document);

// The same in two steps: the content, a copy of the texts, then the check over it, which takes
// longer and can be left to another thread.
std::string RecoveryContent(RecoveryInfo info, const Document &document);
std::string SealRecovery(std::string content);

// Throws RecoveryDamaged, naming what is wrong, for anything RecoveryBytes did not write.
RecoveryRecord ParseRecovery(std::string_view bytes);

// Seals the content and writes it through the safe replace, readable by its owner only. Throws
// std::system_error like ReplaceFile.
void WriteRecoveryFile(const std::string &path, std::string content);

// Throws RecoveryDamaged when the file cannot be read or parsed.
RecoveryRecord ReadRecoveryFile(const std::string &path);

// Moves a damaged recovery file out of the way, beside it with ".damaged" added, so that it is
// offered no more but kept for a look; true when it is gone from path.
bool SetAsideRecoveryFile(const std::string &path);

// Puts the texts and the character set into document; false, leaving it untouched, when its counts
// are not those the texts were kept with.
bool ApplyRecoveredTexts(const RecoveryRecord &record, Document &document);

// The file's stamp now; none when it does not exist or cannot be looked at.
std::optional<FileStamp> StampOf(const std::string &path);

// A 64-bit FNV-1a digest: enough to see that bytes changed, not meant against forgery.
std::uint64_t Digest(std::string_view bytes);

} // namespace quorvane
