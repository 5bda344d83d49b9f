// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/digest.h"
#include "text/charset.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Document;
class SavedTexts;

// The recovery file of a document with unsaved edits: the texts the user changed, in the editor's
// form, and what is needed to put them back onto the same file as it is then, so that a crash
// loses no edit.

// The size and modification time of a file, to tell whether it changed since it was read or saved.
struct FileStamp
{
    std::uintmax_t Size = 0;
    std::int64_t Modified = 0;

    bool operator==(const FileStamp &) const = default;
};

// Everything a recovery file holds besides the texts.
struct RecoveryInfo
{
    // The editor process that wrote it.
    std::int64_t ProcessId = 0;
    // When it was written, in seconds since 1970 (UTC).
    std::int64_t WrittenAt = 0;
    // The document's name: "Untitled" for a new document, otherwise the file's path.
    std::string FileName;
    // The catalogue section of the document's file type.
    std::string TypeSection;
    // The document's character set (Western in files of the first two versions).
    CharsetId Charset = CharsetId::Western;
    int RecordCount = 0;
    int FieldCount = 0;
    // The file as it was last read or saved; none for a new document.
    std::optional<FileStamp> Disk;
    // Digest of the bytes beyond the layout, which the recovery file does not hold.
    std::uint64_t TailDigest = 0;
};

// The text of a field the user changed.
struct KeptText
{
    int Record = 0;
    int Field = 0;
    std::u16string Text;
    // The digest of the field's bytes in the file when they were read or saved, from which the
    // user's edit started; none in a file of the first version, which kept every text instead.
    std::optional<std::uint64_t> ReadDigest;

    bool operator==(const KeptText &) const = default;
};

struct RecoveryRecord
{
    RecoveryInfo Info;
    // In record and field order, each field once.
    std::vector<KeptText> Texts;
};

// A recovery file that cannot be used: cut short, altered, or of another program.
class RecoveryDamaged : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a recovery file for the fields of document that differ from saved; info's counts
// are taken from document.
std::string RecoveryBytes(RecoveryInfo info, const Document &document, const SavedTexts &saved);

// The same in two steps: the content, a copy of the changed texts, then the check over it, which
// takes longer and can be left to another thread.
std::string RecoveryContent(RecoveryInfo info, const Document &document, const SavedTexts &saved);
std::string SealRecovery(std::string content);

// Reads what RecoveryBytes writes, the files of the first version, which hold every text, and
// those of the second, whose changed texts are 8-bit.
// Throws RecoveryDamaged, naming what is wrong, for anything else.
RecoveryRecord ParseRecovery(std::string_view bytes);

// Seals the content and writes it through the safe replace, readable by its owner only. Throws
// std::system_error like ReplaceFile.
void WriteRecoveryFile(const std::string &path, std::string content);

// Throws RecoveryDamaged when the file cannot be read or parsed.
RecoveryRecord ReadRecoveryFile(const std::string &path);

// Moves a damaged recovery file out of the way, beside it with ".damaged" added, so that it is
// offered no more but kept for a look; true when it is gone from path.
bool SetAsideRecoveryFile(const std::string &path);

// The file's stamp now; none when it does not exist or cannot be looked at.
std::optional<FileStamp> StampOf(const std::string &path);

} // namespace quorvane
