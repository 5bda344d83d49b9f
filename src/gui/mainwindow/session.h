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
    const quorvane::Catalogue &Catalogue;
    quorvane::Prompts &Prompts;
    IdentifyDialog &Identify;
    quorvane::Settings &Settings;
    EditorDocument &Document;
    EditingView &View;
    // The file type chosen for the next document; 0 when none.
    int SelectedTypeIndex = 0;
};

} // namespace quorvane
