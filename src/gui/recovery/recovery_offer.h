#pragma once

class QString;

namespace quorvane {

class RecoveryKeeper;
class Session;

// At start, offers the recovery files that editors which are gone left behind, one at a time:
// "Recover unsaved changes to FILE from TIME?" Recover / Discard / Later, until one is recovered
// (there is one document at a time) or none is left. Recover opens the file, or a new document of
// its type, with the kept texts, marked changed; a file changed on disk since is said so and left
// as it is until the user saves. A damaged recovery file is reported and set aside. True when a
// document was recovered.
bool OfferRecovery(Session &session, RecoveryKeeper &keeper);

// The file at path, named to be opened at start, after a recovery: the user chooses "Open NAME"
// or "Keep the recovered document" before it can take the recovered document's place.
void OpenInPlaceOfRecovered(Session &session, const QString &path);

} // namespace quorvane
