#pragma once

class QString;

namespace quorvane {

struct Session;

// The document commands of the File menu and the end of the session. Every command that could
// lose edits asks through CloseDocument or EndSession, and a save that did not happen calls off
// whatever asked for it.

// "New...": an empty document of the type chosen in the Identify dialog.
void NewDocument(Session &session);

// "Open...": a file picked in the Open dialog, its type chosen from its name or in the Identify
// dialog. A file that cannot be read is reported and leaves no document open.
void OpenDocument(Session &session);

// The file at path opened as "Open..." opens the file picked in its dialog: for a file named on
// the command line or dropped on the main window. A relative path is taken from the current
// directory.
void OpenDocumentFile(Session &session, const QString &path);

// "Close": asks to save unsaved edits; false when the user cancelled or the save did not happen,
// and the document is then still open and unchanged.
bool CloseDocument(Session &session);

// "Save": true when the document is saved, or when no document is open and there is nothing to
// write. A failure is reported and leaves the document open and changed.
bool SaveDocument(Session &session);

// "Save as...": true when the document is saved under the name picked in the Save dialog, which
// then becomes its name.
bool SaveDocumentAs(Session &session);

// Quit and the window's closing: asks to save unsaved edits; true when the program may end.
bool EndSession(Session &session);

} // namespace quorvane
