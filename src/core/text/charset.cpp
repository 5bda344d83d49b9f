// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/charset.h"

#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// A unit and the character a set gives it in place of its own.
using Remap = std::pair<char16_t, char16_t>;

// Windows-1252 for 0x80-0x9F; the five units it leaves unassigned keep their own characters.
constexpr Remap kWindows1252[] = {
    { 0x80, 0x20AC },
    { 0x82, 0x201A },
    { 0x83, 0x0192 },
    { 0x84, 0x201E },
    { 0x85, 0x2026 },
    { 0x86, 0x2020 },
    { 0x87, 0x2021 },
    { 0x88, 0x02C6 },
    { 0x89, 0x2030 },
    { 0x8A, 0x0160 },
    { 0x8B, 0x2039 },
    { 0x8C, 0x0152 },
    { 0x8E, 0x017D },
    { 0x91, 0x2018 },
    { 0x92, 0x2019 },
    { 0x93, 0x201C },
    { 0x94, 0x201D },
    { 0x95, 0x2022 },
    { 0x96, 0x2013 },
    { 0x97, 0x2014 },
    { 0x98, 0x02DC },
    { 0x99, 0x2122 },
    { 0x9A, 0x0161 },
    { 0x9B, 0x203A },
    { 0x9C, 0x0153 },
    { 0x9E, 0x017E },
    { 0x9F, 0x0178 },
};

// The Polish texts were Windows-1250 read as Windows-1252; the game puts the letters back.
constexpr Remap kPolishLetters[] = {
    { 143, u'Ź' },
    { 163, u'Ł' },
    { 165, u'Ą' },
    { 175, u'Ż' },
    { 179, u'ł' },
    { 185, u'ą' },
    { 191, u'ż' },
    { 198, u'Ć' },
    { 202, u'Ę' },
    { 209, u'Ń' },
    { 230, u'ć' },
    { 234, u'ę' },
    { 241, u'ń' },
    { 338, u'Ś' },
    { 339, u'ś' },
    { 376, u'ź' },
};

// Ivan's lines: units 0x044D-0x046C are the capitals А-Я without Ъ, Ё after Е.
void AddIvansLetters(std::vector<Remap> &remaps)
{
    // The unit moves on only when a letter is stored, so skipping 0x042A leaves no gap and 0x0401
    // pushes the later letters up by one: 0x0415 goes to 0x0452, 0x0401 to 0x0453 and 0x0416 to
    // 0x0454.
    char16_t unit = 0x044D;
    for (char16_t letter = 0x0410; letter <= 0x042F; ++letter) {
        if (letter == 0x042A)
            continue;
        remaps.push_back({ unit++, letter });
        if (letter == 0x0415)
            remaps.push_back({ unit++, 0x0401 });
    }
}

// Within one set no unit and no character may appear twice, since MakeTables follows each
// character back to a single unit.
std::vector<Remap> RemapsOf(CharsetId charset)
{
    std::vector<Remap> remaps;
    if (charset == CharsetId::Unicode)
        return remaps;
    remaps.assign(std::begin(kWindows1252), std::end(kWindows1252));
    if (charset == CharsetId::Russian) {
        // 0xC0 becomes 0x0410 and 0xFF becomes 0x044F. Ivan's letters stay out of this set: they
        // would give 0x0410 and its neighbours a second unit.
        for (char16_t unit = 0xC0; unit <= 0xFF; ++unit)
            remaps.push_back({ unit, static_cast<char16_t>(unit + 0x350) });
        return remaps;
    }
    AddIvansLetters(remaps);
    if (charset == CharsetId::Polish)
        remaps.insert(remaps.end(), std::begin(kPolishLetters), std::end(kPolishLetters));
    return remaps;
}

constexpr std::size_t kUnits = 0x10000;

// Both directions of one set's permutation.
struct CharsetTables
{
    std::array<char16_t, kUnits> Characters {};
    std::array<char16_t, kUnits> Units {};
    // The units of the set's own remaps.
    std::array<bool, kUnits> Remapped {};
};

// Every remapped unit takes its character; a unit whose own character went elsewhere takes the
// character left free at the start of its chain of remaps, so the whole stays a permutation.
std::unique_ptr<CharsetTables> MakeTables(CharsetId charset)
{
    const std::vector<Remap> remaps = RemapsOf(charset);
    // Leads from a character back to the unit remapped to it. An entry counts only where taken is
    // set, because 0 is a unit too.
    std::vector<char16_t> remapped(kUnits, 0);
    std::vector<bool> named(kUnits, false);
    std::vector<bool> taken(kUnits, false);
    auto tables = std::make_unique<CharsetTables>();
    for (std::size_t unit = 0; unit < kUnits; ++unit)
        tables->Characters[unit] = static_cast<char16_t>(unit);
    for (const auto &[unit, character] : remaps) {
        tables->Characters[unit] = character;
        tables->Remapped[unit] = true;
        named[unit] = true;
        taken[character] = true;
        remapped[character] = unit;
    }
    for (const auto &[unit, character] : remaps) {
        // This character is itself a remapped unit and has its entry already. In the Polish set
        // 0x8C gives 0x0152, but unit 0x0152 gives 0x015A, which must stand.
        if (named[character])
            continue;
        // Walks back to the unit whose own character no remap gives out. For the Polish 0x015A it
        // goes from 0x0152 to 0x8C, so unit 0x015A takes character 0x8C. The walk ends because it
        // sets out from a character that is no remapped unit, so it cannot run in a circle.
        char16_t start = unit;
        while (taken[start])
            start = remapped[start];
        tables->Characters[character] = start;
    }
    // The inverse is complete only because Characters is a permutation: a character given twice
    // would leave another one with the initial 0.
    for (std::size_t unit = 0; unit < kUnits; ++unit)
        tables->Units[tables->Characters[unit]] = static_cast<char16_t>(unit);
    return tables;
}

// Each set's tables are made when the set is first asked for: most runs use only one.
const CharsetTables &TablesOf(CharsetId charset)
{
    static std::array<std::unique_ptr<CharsetTables>, 4> tables;
    static std::array<std::once_flag, 4> made;
    const auto index = static_cast<std::size_t>(charset);
    // Threads asking for the same set at once wait for the one building it, and later calls find
    // it ready. The tables are never replaced, so references and pointers into them stay good for
    // the rest of the run.
    std::call_once(made[index], [&] { tables[index] = MakeTables(charset); });
    return *tables[index];
}

bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

} // namespace

std::string_view CharsetName(CharsetId charset)
{
    // Indexed by the value of CharsetId, so the order must match the enum. CharsetNamed lowers
    // only the letters it is given, so these names must stay in lower case.
    constexpr std::string_view kNames[] = { "western", "russian", "polish", "unicode" };
    return kNames[static_cast<std::size_t>(charset)];
}

std::string_view CharsetTitle(CharsetId charset)
{
    constexpr std::string_view kTitles[] = { "Western", "Russian", "Polish", "Unicode" };
    return kTitles[static_cast<std::size_t>(charset)];
}

std::optional<CharsetId> CharsetNamed(std::string_view name)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!name.empty() && blank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && blank(name.back()))
        name.remove_suffix(1);
    for (const CharsetId charset : kAllCharsets) {
        const std::string_view candidate = CharsetName(charset);
        // Comparing with both ends given makes a mere prefix such as "west" fail. The cast is
        // needed because std::tolower must not be given a negative char.
        if (std::equal(name.begin(), name.end(), candidate.begin(), candidate.end(),
                [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return charset;
    }
    return std::nullopt;
}

char16_t CharacterOfUnit(CharsetId charset, char16_t unit)
{
    return TablesOf(charset).Characters[unit];
}

// The table has an entry for every char16_t value, so a caller can index it without a bounds
// check.
const char16_t *CharactersOfUnits(CharsetId charset) { return TablesOf(charset).Characters.data(); }

char16_t UnitOfCharacter(CharsetId charset, char16_t character)
{
    return TablesOf(charset).Units[character];
}

// True only for units the set itself remaps: in the Western set 0x80 is one, while 0x20AC, which
// merely takes the character 0x80 left free, is not.
bool IsRemappedUnit(CharsetId charset, char16_t unit) { return TablesOf(charset).Remapped[unit]; }

char16_t CenterCell(CharsetId charset) { return charset == CharsetId::Polish ? 183 : 180; }

std::string UnitsToUtf8(std::u16string_view units, CharsetId charset)
{
    const CharsetTables &tables = TablesOf(charset);
    std::string utf8;
    utf8.reserve(units.size());
    for (const char16_t unit : units) {
        const char16_t character = tables.Characters[unit];
        // Units are converted one by one and surrogate pairs are not joined, so each half becomes
        // a replacement character of its own.
        AppendUtf8(IsSurrogate(character) ? kReplacementCharacter : character, utf8);
    }
    return utf8;
}

CharsetText Utf8ToUnits(std::string_view utf8, CharsetId charset)
{
    const CharsetTables &tables = TablesOf(charset);
    CharsetText text;
    // Each character takes at least one byte and gives at most one unit, so this is room enough.
    text.Units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const DecodedCharacter character = DecodeUtf8At(utf8, i);
        i += character.Length;
        // An unstorable character adds no unit; its position is the index of the next unit stored.
        // One between "a" and "b" is noted at 1, and several in a row share a position. The test
        // comes before the lookup because Units ends at 0xFFFF.
        if (character.Malformed || !IsStorableCharacter(character.CodePoint))
            text.Unstorable.push_back({ text.Units.size(), character.CodePoint });
        else
            text.Units.push_back(tables.Units[character.CodePoint]);
    }
    return text;
}

std::u16string WidenCodes(std::string_view codes)
{
    std::u16string units(codes.size(), u'\0');
    // Going through unsigned char keeps byte 0x80 at 0x0080; a signed char would widen to 0xFF80.
    // No set is applied here.
    std::transform(codes.begin(), codes.end(), units.begin(),
        [](char code) { return static_cast<char16_t>(static_cast<unsigned char>(code)); });
    return units;
}

} // namespace quorvane
