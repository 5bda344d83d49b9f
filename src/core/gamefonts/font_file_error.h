#pragma once

#include <stdexcept>
#include <string>

namespace quorvane {

// A game file (an archive, a font image, a game folder) that cannot be used: the file and the
// reason in plain words, shown together as "FILE: REASON".
class FontFileError : public std::runtime_error
{
public:
    FontFileError(std::string file, std::string reason);

    const std::string &File() const { return m_file; }
    const std::string &Reason() const { return m_reason; }

private:
    std::string m_file;
    std::string m_reason;
};

// The fault of a file's content found by a reader that does not know the file's name; the reader's
// entry point turns it into a FontFileError.
class BadFontData : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace quorvane
