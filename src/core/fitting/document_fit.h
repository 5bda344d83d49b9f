// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace quorvane {

class Document;
class GameFontCache;

// A text that does not fit its box in the game.
struct FieldOverflow
{
    // 1-based, as the document counts them.
    int Field = 0;
    int Record = 0;
    std::string Reason;
};

// What fitting every text of a document found.
struct DocumentFit
{
    std::vector<FieldOverflow> Overflows;
    // Each font problem once ("the game folder has no font FONT14ARIAL"), in the order met.
    std::vector<std::string> Problems;
};

// Lays out every text of the document that its type gives a layout, in record order.
DocumentFit FitDocument(const Document &document, GameFontCache &fonts);

// The overflow of one text, "" when it fits or has no layout; a font problem is added to problems
// once.
std::string OverflowOf(const Document &document, int field, int record, GameFontCache &fonts,
    std::vector<std::string> *problems = nullptr);

} // namespace quorvane
