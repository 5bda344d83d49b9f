// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QString;

namespace quorvane {

class Catalogue;
class EditorDocument;
class Prompts;
class RecoveryKeeper;

// What a recovered document goes into: the catalogue its type is found in, the document of the
// window, the prompts that ask, and the window's Close with its save question (false when the user
// kept the open document).
struct RecoveryTarget
{
    const quorvane::Catalogue &Catalogue;
    EditorDocument &Document;
    quorvane::Prompts &Prompts;
    std::function<bool()> CloseDocument;
};

// At start, offers the recovery files that editors which are gone left behind, one at a time:
// "Recover unsaved changes to FILE from TIME?" Recover / Discard / Later, until one is recovered
// (there is one document at a time) or none is left. Recover puts the unsaved edits back onto the
// file as it is now, or a new document of its type, as one step of the history a record; where a
// field changed on disk too, the recovered text is kept, the record marked, and the records in
// conflict are named. The file is left as it is until the user saves. A damaged recovery file is
// reported and set aside, and the locks of editors that are gone are removed. True when a
// document was recovered.
bool OfferRecovery(const RecoveryTarget &target, RecoveryKeeper &keeper);

// After a recovery, a file named to be opened at start (path) asks first: true when the user
// chose "Open NAME" over "Keep the recovered document".
bool ChooseFileOverRecovered(Prompts &prompts, const QString &path);

} // namespace quorvane
