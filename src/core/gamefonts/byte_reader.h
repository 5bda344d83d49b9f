#pragma once

#include "gamefonts/font_file_error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

// Little-endian fields of a game file, every read checked against the end of the bytes: a read past
// it throws BadFontData with what was being read, so no reader can look outside its file.
class ByteReader
{
public:
    explicit ByteReader(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    std::size_t Size() const { return m_bytes.size(); }
    // True when length bytes from offset lie inside, without overflow.
    bool Holds(std::uint64_t offset, std::uint64_t length) const
    {
        return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
    }

    std::string_view Bytes(std::uint64_t offset, std::uint64_t length, const char *what) const
    {
        if (!Holds(offset, length))
            throw BadFontData(std::string("the file ends inside ") + what);
        return m_bytes.substr(offset, length);
    }
    std::uint8_t U8(std::uint64_t offset, const char *what) const
    {
        return static_cast<std::uint8_t>(Bytes(offset, 1, what)[0]);
    }
    std::uint16_t U16(std::uint64_t offset, const char *what) const
    {
        return static_cast<std::uint16_t>(Unsigned(offset, 2, what));
    }
    std::int16_t I16(std::uint64_t offset, const char *what) const
    {
        return static_cast<std::int16_t>(U16(offset, what));
    }
    std::uint32_t U32(std::uint64_t offset, const char *what) const
    {
        return static_cast<std::uint32_t>(Unsigned(offset, 4, what));
    }
    std::int32_t I32(std::uint64_t offset, const char *what) const
    {
        return static_cast<std::int32_t>(U32(offset, what));
    }
    // A fixed-size text field, up to its first 0 byte.
    std::string Text(std::uint64_t offset, std::uint64_t length, const char *what) const
    {
        const std::string_view field = Bytes(offset, length, what);
        return std::string(field.substr(0, field.find('\0')));
    }

private:
    std::uint64_t Unsigned(std::uint64_t offset, int length, const char *what) const
    {
        const std::string_view field = Bytes(offset, length, what);
        std::uint64_t value = 0;
        for (int i = length - 1; i >= 0; --i)
            value = (value << 8) | static_cast<std::uint8_t>(field[i]);
        return value;
    }

    std::string_view m_bytes;
};

} // namespace quorvane
