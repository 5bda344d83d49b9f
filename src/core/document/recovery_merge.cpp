// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/recovery_merge.h"

#include "document/document.h"
#include "document/saved_texts.h"

#include <cstddef>
#include <cstdint>

namespace quorvane {

namespace {

// A text of a first-version file, which kept no digests, is in conflict whenever the file
// changed at all since.
bool ChangedSinceKept(const RecoveryInfo &info, const Document &now, const FileNow &file)
{
    return file.Stamp != info.Disk || Digest(now.Tail) != info.TailDigest;
}

// The digest of the kept text's field among the file's.
std::uint64_t DigestOf(
    const std::vector<std::uint64_t> &digests, const Document &now, const KeptText &text)
{
    return digests[static_cast<std::size_t>(text.Record - 1) * now.FieldCount + text.Field - 1];
}

} // namespace

std::optional<std::vector<RecoveredEdit>> MergeRecoveredEdits(
    const RecoveryRecord &kept, const Document &now, const std::optional<FileNow> &file)
{
    if (kept.Info.RecordCount != now.RecordCount || kept.Info.FieldCount != now.FieldCount)
        return std::nullopt;
    const std::vector<std::uint64_t> disk
        = file ? FieldDigests(now, file->Bytes) : std::vector<std::uint64_t>();
    const bool fileChanged = file && ChangedSinceKept(kept.Info, now, *file);
    std::vector<RecoveredEdit> edits;
    for (const KeptText &text : kept.Texts) {
        const std::u16string &before = now.Texts(text.Field, text.Record);
        if (before == text.Text)
            continue;
        const bool conflict
            = text.ReadDigest ? file && DigestOf(disk, now, text) != *text.ReadDigest : fileChanged;
        edits.push_back({ text.Record, text.Field, before, text.Text, conflict });
    }
    return edits;
}

} // namespace quorvane
