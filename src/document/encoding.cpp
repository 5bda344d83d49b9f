#include "document/encoding.h"

#include "document/tags.h"
#include "document/write_questions.h"

namespace {

// The cell of one character that stands for no tag.
unsigned char CellOf(unsigned char character, bool unshifted, WriteQuestions &questions)
{
    if (character == '\n' || character == '\r')
        return questions.ConvertLineBreak(static_cast<LineBreak>(character)) ? ' ' : character;
    if (unshifted || character <= ' ' || character == kLineFeedCode || character == kBoldCode)
        return character;
    // 255 marks a control code the file held; shifted it would need 256, so it becomes a space.
    if (character == 255)
        return ' ';
    // A plain 180 becomes 181 like its neighbours, which keeps it apart from the center code.
    return static_cast<unsigned char>(character + 1);
}

} // namespace

void EncodeField(
    std::string_view text, FieldEncoding encoding, WriteQuestions &questions, std::string &out)
{
    const std::size_t width = encoding.oldformat ? 1 : 2;
    const std::size_t start = out.size();
    // Tags only shrink the text, so this is room enough; the end is cut to what was written.
    out.resize(start + text.size() * width, '\0');
    char *cell = out.data() + start;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto character = static_cast<unsigned char>(text[i]);
        unsigned char code = character == '<' ? TagCodeAt(text, i) : 0;
        if (code)
            i += 3;
        else
            code = CellOf(character, encoding.unshifted, questions);
        *cell = static_cast<char>(code);
        cell += width;
    }
    out.resize(static_cast<std::size_t>(cell - out.data()));
}
