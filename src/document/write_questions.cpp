/*
 * Gives the text constant of a line break; whatever is not LineFeed counts as a carriage return.
 */
#include "document/write_questions.h"

std::string_view LineBreakText(LineBreak lineBreak)
{
    return lineBreak == LineBreak::LineFeed ? kLineFeedText : kCarriageReturnText;
}
