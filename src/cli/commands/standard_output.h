// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <streambuf>
#include <system_error>

namespace quorvane {

// A buffer that writes straight to standard output, byte for byte, and keeps the reason of the
// first write that failed; what follows a failed write is dropped.
class StandardOutputBuffer : public std::streambuf
{
public:
    StandardOutputBuffer();

    // The reason of the first failed write, empty while every write succeeded.
    std::error_code WriteError() const { return m_error; }

protected:
    int_type overflow(int_type character) override;
    int sync() override;

private:
    bool WriteBuffered();

    std::array<char, std::size_t { 64 } * 1024> m_buffer {};
    std::error_code m_error;
};

// While it lives, std::cout writes through a StandardOutputBuffer, so that output lost on a full
// disk or a closed stream can fail the command instead of passing for success. A terminal gets
// every write at once, so that its lines keep their order with the messages on standard error.
class StandardOutput
{
public:
    StandardOutput();
    ~StandardOutput();
    StandardOutput(const StandardOutput &) = delete;
    StandardOutput &operator=(const StandardOutput &) = delete;

    // Writes what is still buffered; returns the reason of the first failed write, empty when all
    // of the output was written.
    std::error_code Finish();

private:
    StandardOutputBuffer m_buffer;
    std::streambuf *m_previous = nullptr;
};

} // namespace quorvane
