// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

class Catalogue;
class EditingView;
class EditorDocument;
class IdentifyDialog;
class Prompts;
class Settings;

// What the document commands of one main window work with: the catalogue, the prompts that ask,
// the Identify dialog, the Auto-select setting, the window's document and its view of it. The
// main window owns every part.
struct Session
{
    const Catalogue &catalogue;
    Prompts &prompts;
    IdentifyDialog &identify;
    Settings &settings;
    EditorDocument &document;
    EditingView &view;
    // The file type chosen for the next document; 0 when none.
    int selectedTypeIndex = 0;
};

} // namespace quorvane
