/*
 * Puts its own buffer behind std::cout, so that output goes out through write() and the error that
 * stopped it is kept. A full buffer or a flush ends in WriteBuffered, and Finish flushes before it
 * reads the error.
 */
#include "cli/standard_output.h"

#include <cerrno>
#include <iostream>

#include <unistd.h>

namespace quorvane {

StandardOutputBuffer::StandardOutputBuffer()
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type character)
{
    if (!WriteBuffered())
        return traits_type::eof();
    if (!traits_type::eq_int_type(character, traits_type::eof()))
        sputc(traits_type::to_char_type(character));
    return traits_type::not_eof(character);
}

int StandardOutputBuffer::sync() { return WriteBuffered() ? 0 : -1; }

bool StandardOutputBuffer::WriteBuffered()
{
    const char *next = pbase();
    while (m_error == 0 && next < pptr()) {
        // write() may take only a part: of 100 bytes, 60 taken leave 40 for the next turn.
        const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<size_t>(pptr() - next));
        if (written >= 0)
            next += written;
        else if (errno != EINTR)
            m_error = errno;
    }
    // Emptied after a failure too: m_error keeps the first error, and later output is dropped
    // without another write.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_error == 0;
}

StandardOutput::StandardOutput()
    : m_previous(std::cout.rdbuf(&m_buffer))
{
    if (isatty(STDOUT_FILENO) != 0)
        std::cout.setf(std::ios::unitbuf);
}

StandardOutput::~StandardOutput()
{
    std::cout.flush();
    std::cout.unsetf(std::ios::unitbuf);
    std::cout.rdbuf(m_previous);
}

int StandardOutput::Finish()
{
    std::cout.flush();
    return m_buffer.WriteError();
}

} // namespace quorvane
