// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/file_type.h"

#include <string>
#include <vector>

namespace quorvane {

// Small files of the game's language versions, built from what the game's code does with each
// unit (no text of the game): two records of a 40-character "Text" and a 10-character "Note", the
// language's text in the first field of the first record.
struct LanguageFixture
{
    std::string Name; // also the file's name: "russian.edt"
    CharsetId Charset = CharsetId::Western;
    std::string Bytes;
    // The first text as the set shows it, in UTF-8.
    std::string Text;
    // Cells that an edit of the field writes otherwise (control codes, a space stored as 33,
    // bytes after the end): the formats carry them only with the file as a base.
    bool OddCells = false;
};

// The layout of every fixture; its set is Western, as types.ini has it when it names none.
FileType LanguageFixtureType();

// A Russian text with я (stored as 0x0100), a Polish one with all sixteen letters and the center
// code, a Western one with Ivan's units and units above 255, a Chinese one up to U+FF1F, and a
// Western one with control cells, a space stored as 33, a stored 181 and bytes after the end.
std::vector<LanguageFixture> LanguageFixtures();

} // namespace quorvane
