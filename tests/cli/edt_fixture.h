// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue.h"
#include "support/edt_builder.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// Two small file types: "Letters" with two-byte cells (3 records: Title 8, Body 20; records named
// by their title) and "Old notes" with one-byte cells (2 records: Key 5, Raw 4, Raw unshifted).
extern const char *const kToolCatalogue;
inline constexpr int kLetters = 1;
inline constexpr int kOldNotes = 2;

// A Letters file of three records holding most of what the format can hold.
std::string LettersFile();

// A Letters file whose first record's stored codes are given; the second is "Note" and "ok", the
// third empty.
std::string LettersWith(std::string_view title, std::string_view body);

// A folder with the test catalogue and quorvane-edt runs against it.
class ToolTest : public ::testing::Test
{
protected:
    ToolTest();

    ToolRun Run(std::vector<std::string> arguments, const std::string &input = {}) const;
    std::string Write(const std::string &name, const std::string &bytes) const
    {
        return m_dir.write(name, bytes);
    }
    std::string Path(const std::string &name) const { return m_dir.file(name); }
    std::string Read(const std::string &name) const { return ReadWholeFile(Path(name)); }
    // The names in the folder, sorted, the catalogue left out.
    std::vector<std::string> Files() const;

    // The tool's own message when this build has no support for the export format (no PO without
    // libgettextpo, no XLIFF without expat); "" when it has.
    std::string MissingFormat(const std::string &format) const;

    // What the editor writes after opening bytes as the type and saving them: the bytes themselves
    // at full length.
    std::string OpenAndSave(const std::string &bytes, int type) const;
    // What it writes after an edit of every field: what an export gives back imported without
    // --base.
    std::string EveryFieldEdited(const std::string &bytes, int type) const;

    TempDir m_dir;
    Catalogue m_catalogue;
    std::string m_cataloguePath;
};

} // namespace quorvane
