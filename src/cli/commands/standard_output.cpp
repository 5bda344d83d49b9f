// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/standard_output.h"

#include "files/file_access.h"

#include <iostream>

namespace quorvane {

// Makes the whole array the put area, so characters collect there and overflow is called only once
// it is full.
StandardOutputBuffer::StandardOutputBuffer()
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type character)
{
    if (!WriteBuffered())
        return traits_type::eof();
    // WriteBuffered has just emptied the put area, so this sputc has room and does not come back
    // into overflow. With eof there is no character to store, and the call only writes out.
    if (!traits_type::eq_int_type(character, traits_type::eof()))
        sputc(traits_type::to_char_type(character));
    return traits_type::not_eof(character);
}

int StandardOutputBuffer::sync() { return WriteBuffered() ? 0 : -1; }

bool StandardOutputBuffer::WriteBuffered()
{
    if (!m_error)
        m_error = WriteStandardOutput({ pbase(), static_cast<std::size_t>(pptr() - pbase()) });
    // Reset after a failure too: the bytes that could not be written are dropped, and later output
    // finds room.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return !m_error;
}

StandardOutput::StandardOutput()
    : m_previous(std::cout.rdbuf(&m_buffer))
{
    if (StandardOutputIsTerminal())
        std::cout.setf(std::ios::unitbuf);
}

StandardOutput::~StandardOutput()
{
    // Flushed while std::cout still uses m_buffer; with the old buffer restored first, the bytes
    // left here would be lost.
    std::cout.flush();
    std::cout.unsetf(std::ios::unitbuf);
    std::cout.rdbuf(m_previous);
}

std::error_code StandardOutput::Finish()
{
    std::cout.flush();
    return m_buffer.WriteError();
}

} // namespace quorvane
