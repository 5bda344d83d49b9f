// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/recovery_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Document;

// The file that recovered edits go onto, as it is now.
struct FileNow
{
    std::string_view Bytes;
    std::optional<FileStamp> Stamp;
};

// A kept text to put back onto the document as the file is now.
struct RecoveredEdit
{
    int Record = 0;
    int Field = 0;
    // The field's text in the file now, and the text the user made.
    std::u16string Before;
    std::u16string After;
    // The field changed on disk too since the user's edit started from it; the user's text is
    // still the one put back.
    bool Conflict = false;

    bool operator==(const RecoveredEdit &) const = default;
};

// The unsaved edits of kept put onto now: now is the file as it is (read from file's bytes), or a
// new document of the kept type when there is no file (file none). Every kept text that differs
// from now's gives an edit, in record and field order, so that the changes made to the file on
// disk since the crash stay wherever the user did not edit. Returns none when now's counts are
// not those the texts were kept with.
std::optional<std::vector<RecoveredEdit>> MergeRecoveredEdits(
    const RecoveryRecord &kept, const Document &now, const std::optional<FileNow> &file);

} // namespace quorvane
