// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_access.h"

#include <string>

namespace quorvane {

// Text written in pieces: gathered up to a chunk, then handed to the sink, so that a large export
// is never held whole.
class ChunkedText
{
public:
    explicit ChunkedText(const ContentSink &sink)
        : m_sink(sink)
    {
        // Room for a chunk and the piece that completes it, so that the text is not copied to a
        // larger buffer while the old one is still held.
        m_text.reserve(2 * kChunk);
    }
    ~ChunkedText() = default;
    ChunkedText(const ChunkedText &) = delete;
    ChunkedText &operator=(const ChunkedText &) = delete;

    // What to append to; handed on by the next Ready or Finish.
    std::string &Text() { return m_text; }

    // Hands the text on once it is a chunk long; called between whole pieces of the output.
    void Ready()
    {
        if (m_text.size() >= kChunk)
            Finish();
    }

    // Hands on what is left.
    void Finish()
    {
        m_sink(m_text);
        m_text.clear();
    }

private:
    static constexpr std::size_t kChunk = 1 << 18;

    const ContentSink &m_sink;
    std::string m_text;
};

} // namespace quorvane
