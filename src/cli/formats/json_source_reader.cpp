// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/json_source_reader.h"

#include "common/tool_failure.h"
#include "formats/source_text.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

// The exception id of nlohmann's reader for a number beyond what a double holds.
constexpr int kNumberOutOfRange = 406;

[[noreturn]] void ThrowNotJson(const std::string &why)
{
    throw SourceProblems({ "the source is not valid JSON: " + why });
}

// Where the reader stopped, as a line and a column; what it expected is the library's business.
std::string ErrorPlace(std::string_view text, size_t byte)
{
    const size_t at = std::min(byte == 0 ? 0 : byte - 1, text.size());
    const size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t column = lineStart == std::string_view::npos || at == 0 ? at + 1 : at - lineStart;
    const std::string what = byte > text.size() ? "the text ends too early" : "unexpected text";
    return what + " at line " + std::to_string(LineAt(text, at)) + ", column "
        + std::to_string(column);
}

// Builds the value from the reader's events, as the library's own builder does.
class SourceBuilder final : public nlohmann::json_sax<Json>
{
public:
    explicit SourceBuilder(std::string_view text)
        : m_text(text)
    {
    }

    JsonSource Take() { return std::move(m_source); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t &digits) override
    {
        Put(value);
        // Without a fraction or an exponent the number is whole: only too large for 64 bits.
        if (digits.find_first_of(".eE") == string_t::npos)
            m_source.LargeWholeNumbers.emplace(PointerHere(), digits);
        return true;
    }
    bool string(string_t &value) override { return Put(std::move(value)); }
    bool binary(binary_t &value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t &key) override
    {
        Level &level = m_open.back();
        if (!level.Keys.insert(key).second)
            throw SourceProblems(
                { "the source gives the key \"" + key + "\" twice in one object" });
        level.Key = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(
        std::size_t position, const std::string &, const Json::exception &error) override
    {
        if (error.id == kNumberOutOfRange)
            ThrowNotJson("a number is out of range");
        ThrowNotJson(ErrorPlace(m_text, position));
    }

private:
    // An object or list being read, and in an object the keys it gave and the one being read.
    struct Level
    {
        Json *Value = nullptr;
        std::set<std::string> Keys;
        std::string Key;
    };

    bool Put(Json value)
    {
        Place() = std::move(value);
        return true;
    }

    // Where the next value goes: the top, the end of the list being read, or the key read last.
    Json &Place()
    {
        if (m_open.empty())
            return m_source.Value;
        Json &container = *m_open.back().Value;
        if (container.is_array())
            return container.emplace_back();
        return container[m_open.back().Key];
    }

    bool Open(Json empty)
    {
        Json &place = Place();
        place = std::move(empty);
        m_open.push_back({ &place, {}, {} });
        return true;
    }

    bool Close()
    {
        m_open.pop_back();
        return true;
    }

    // The JSON pointer of the value put last.
    std::string PointerHere() const
    {
        Json::json_pointer pointer;
        for (const Level &level : m_open)
            pointer = level.Value->is_array() ? pointer / (level.Value->size() - 1)
                                              : pointer / level.Key;
        return pointer.to_string();
    }

    std::string_view m_text;
    JsonSource m_source;
    std::vector<Level> m_open;
};

} // namespace

JsonSource ReadJsonSource(std::string_view text)
{
    // One line for a file in another encoding, not the place of its first odd byte.
    RequireUtf8(text, "iconv --to-code=UTF-8");
    SourceBuilder builder(text);
    Json::sax_parse(text, &builder);
    return builder.Take();
}

} // namespace quorvane
