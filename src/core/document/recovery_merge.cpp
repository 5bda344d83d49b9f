// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/recovery_merge.h"

#include "document/document.h"
#include "document/saved_texts.h"

namespace quorvane {

namespace {

// A text of a first-version file, which kept no digests, is in conflict whenever the file
// changed at all since.
bool ChangedSinceKept(const RecoveryInfo &info, const Document &now, const FileNow &file)
{
    return file.stamp != info.disk || Digest(now.Tail) != info.tailDigest;
}

} // namespace

std::optional<std::vector<RecoveredEdit>> MergeRecoveredEdits(
    const RecoveryRecord &kept, const Document &now, const std::optional<FileNow> &file)
{
    if (kept.info.recordCount != now.RecordCount || kept.info.fieldCount != now.FieldCount)
        return std::nullopt;
    SavedTexts disk;
    if (file)
        disk.Remember(now, file->bytes);
    const bool fileChanged = file && ChangedSinceKept(kept.info, now, *file);
    std::vector<RecoveredEdit> edits;
    for (const KeptText &text : kept.texts) {
        const std::u16string &before = now.Texts(text.field, text.record);
        if (before == text.text)
            continue;
        const bool conflict = text.readDigest
            ? file && disk.ReadDigest(text.field, text.record) != *text.readDigest
            : fileChanged;
        edits.push_back({ text.record, text.field, before, text.text, conflict });
    }
    return edits;
}

} // namespace quorvane
