#pragma once

#include <functional>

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
    const Catalogue &catalogue;
    EditorDocument &document;
    Prompts &prompts;
    std::function<bool()> closeDocument;
};

// At start, offers the recovery files that editors which are gone left behind, one at a time:
// "Recover unsaved changes to FILE from TIME?" Recover / Discard / Later, until one is recovered
// (there is one document at a time) or none is left. Recover opens the file, or a new document of
// its type, with the kept texts, marked changed; a file changed on disk since is said so and left
// as it is until the user saves. A damaged recovery file is reported and set aside.
void OfferRecovery(const RecoveryTarget &target, RecoveryKeeper &keeper);

} // namespace quorvane
