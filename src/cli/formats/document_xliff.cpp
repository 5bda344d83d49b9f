// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/document_xliff.h"

#include "common/escaped.h"
#include "document/document.h"
#include "document/tags.h"
#include "formats/chunked_text.h"
#include "formats/hex.h"
#include "formats/translation_exchange.h"
#include "formats/translation_units.h"
#include "text/charset.h"
#include "text/code_page.h"

#include <array>
#include <string_view>

namespace quorvane {

namespace {

// The inline type of each formatting code's placeholder, from which an empty placeholder's tag is
// restored.
const char *PlaceholderType(char16_t code)
{
    switch (code) {
    case kLineFeedCode:
        return "lb";
    case kBoldCode:
        return "x-bold";
    default:
        return "x-center";
    }
}

// How each byte goes into XML: 0 as it is, 1 as a reference in attributes only (the double quote,
// and the tab and line feed an attribute's reader would turn into spaces), 2 as a reference or
// entity everywhere (markup, and the other control characters with the carriage return a reader
// would normalise).
constexpr std::array<unsigned char, 256> kEscapeKinds = [] {
    std::array<unsigned char, 256> kinds {};
    for (int byte = 0; byte < 0x20; ++byte)
        kinds[byte] = byte == '\t' || byte == '\n' ? 1 : 2;
    kinds['"'] = 1;
    kinds['&'] = kinds['<'] = kinds['>'] = 2;
    return kinds;
}();

void AppendReference(std::string &out, unsigned char byte)
{
    switch (byte) {
    case '&':
        out += "&amp;";
        break;
    case '<':
        out += "&lt;";
        break;
    case '>':
        out += "&gt;";
        break;
    case '"':
        out += "&quot;";
        break;
    default:
        out += "&#" + std::to_string(byte) + ";";
    }
}

// Text as XML holds it, in content (attribute false) or in a double-quoted attribute; the runs
// between references go in one piece.
void AppendEscaped(std::string &out, std::string_view text, bool attribute)
{
    const unsigned char above = attribute ? 0 : 1;
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (kEscapeKinds[byte] <= above)
            continue;
        out.append(text.substr(run, i - run));
        AppendReference(out, byte);
        run = i + 1;
    }
    out.append(text.substr(run));
}

void AppendAttribute(std::string &out, std::string_view name, std::string_view value)
{
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, value, true);
    out += '"';
}

// Plain runs as text, each tag as a placeholder that holds it and says by its ctype which it is.
void AppendSegment(std::string &out, std::string_view text)
{
    int placeholder = 0;
    size_t run = 0;
    for (size_t i = text.find('<'); i < text.size(); i = text.find('<', i + 1)) {
        const char16_t code = TagCodeAt(text, i);
        if (code == 0)
            continue;
        AppendEscaped(out, text.substr(run, i - run), false);
        out += "<ph id=\"" + std::to_string(++placeholder) + "\" ctype=\"" + PlaceholderType(code)
            + "\">";
        AppendEscaped(out, text.substr(i, 4), false);
        out += "</ph>";
        i += 3;
        run = i + 1;
    }
    AppendEscaped(out, text.substr(run), false);
}

void AppendElement(std::string &out, std::string_view indent, std::string_view name,
    std::string_view attributes, std::string_view text)
{
    out += indent;
    out += '<';
    out += name;
    out += attributes;
    out += '>';
    AppendSegment(out, text);
    out += "</";
    out += name;
    out += ">\n";
}

void AppendUnit(std::string &out, const TranslationUnit &unit, bool asTemplate)
{
    const bool untranslated = unit.Untranslated || asTemplate;
    out += "      <trans-unit";
    AppendAttribute(out, "id", std::to_string(unit.Record) + "." + std::to_string(unit.Field));
    AppendAttribute(out, "resname", unit.Context);
    AppendAttribute(out, "maxwidth", std::to_string(unit.MaxLength));
    out += " size-unit=\"char\" xml:space=\"preserve\"";
    if (!untranslated)
        out += " approved=\"yes\"";
    out += ">\n";
    AppendElement(out, "        ", "source", {}, unit.Source);
    AppendElement(out, "        ", "target",
        untranslated ? " state=\"needs-translation\"" : " state=\"translated\"",
        asTemplate ? unit.Source : unit.Target);
    out += "        <note from=\"record\">";
    AppendEscaped(out, unit.RecordLabel, false);
    out += "</note>\n      </trans-unit>\n";
}

void AppendNote(std::string &out, std::string_view from, std::string_view text)
{
    out += "      <note";
    AppendAttribute(out, "from", from);
    out += '>';
    AppendEscaped(out, text, false);
    out += "</note>\n";
}

void AppendFileStart(std::string &out, const Document &target, const TranslationFile &file)
{
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<xliff version=\"1.2\" xmlns=\"urn:oasis:names:tc:xliff:document:1.2\">\n  <file";
    AppendAttribute(out, "original", Escaped(file.Original));
    out += " datatype=\"plaintext\" source-language=\"en\"";
    if (!file.Language.empty() && !file.AsTemplate)
        AppendAttribute(out, "target-language", file.Language);
    out += ">\n    <header>\n";
    AppendNote(out, "type",
        std::to_string(file.TypeIndex) + " " + Escaped(BytesToUtf8(target.CurrentType.name)));
    AppendNote(out, "charset", CharsetName(target.CurrentType.Charset));
    if (!target.Tail.empty())
        AppendNote(out, "tail", ToHex(target.Tail));
    out += "    </header>\n    <body>\n";
}

} // namespace

void DocumentXliff(const Document &target, const Document &source, const TranslationFile &file,
    const ContentSink &sink)
{
    ChunkedText text(sink);
    AppendFileStart(text.Text(), target, file);
    ForEachTranslationUnit(target, source, [&](const TranslationUnit &unit) {
        AppendUnit(text.Text(), unit, file.AsTemplate);
        text.Ready();
    });
    text.Text() += "    </body>\n  </file>\n</xliff>\n";
    text.Finish();
}

} // namespace quorvane
