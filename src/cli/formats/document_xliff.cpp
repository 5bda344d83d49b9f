#include "formats/document_xliff.h"

#include "common/escaped.h"
#include "common/tool_failure.h"
#include "document/document.h"
#include "document/tags.h"
#include "formats/hex.h"
#include "formats/translation_units.h"
#include "text/code_page.h"

#include <pugixml.hpp>

#include <climits>
#include <sstream>

namespace quorvane {

namespace {

constexpr const char *kNamespace = "urn:oasis:names:tc:xliff:document:1.2";

// The inline type of each formatting code's placeholder.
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

// Plain runs as text, each tag as a placeholder that holds it. A run goes before and after every
// placeholder, empty or not: the writer indents an element that follows an element, and inside a
// segment that would add characters to the text.
void AppendSegment(pugi::xml_node node, std::string_view text)
{
    int placeholder = 0;
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t code = TagCodeAt(text, i);
        if (code == 0)
            continue;
        node.append_child(pugi::node_pcdata)
            .set_value(std::string(text.substr(run, i - run)).c_str());
        pugi::xml_node ph = node.append_child("ph");
        ph.append_attribute("id") = ++placeholder;
        ph.append_attribute("ctype") = PlaceholderType(code);
        ph.text().set(std::string(text.substr(i, 4)).c_str());
        i += 3;
        run = i + 1;
    }
    if (run < text.size() || placeholder > 0)
        node.append_child(pugi::node_pcdata).set_value(std::string(text.substr(run)).c_str());
}

void AppendUnit(pugi::xml_node body, const TranslationUnit &unit)
{
    pugi::xml_node node = body.append_child("trans-unit");
    node.append_attribute("id")
        = (std::to_string(unit.record) + "." + std::to_string(unit.field)).c_str();
    node.append_attribute("resname") = unit.context.c_str();
    node.append_attribute("maxwidth") = static_cast<unsigned>(unit.maxLength);
    node.append_attribute("size-unit") = "char";
    node.append_attribute("xml:space") = "preserve";
    AppendSegment(node.append_child("source"), unit.source);
    pugi::xml_node target = node.append_child("target");
    target.append_attribute("state") = unit.untranslated ? "needs-translation" : "translated";
    AppendSegment(target, unit.target);
}

void AppendNote(pugi::xml_node header, const char *from, const std::string &text)
{
    pugi::xml_node note = header.append_child("note");
    note.append_attribute("from") = from;
    note.text().set(text.c_str());
}

// The text of a segment: its characters, and the tag each placeholder holds.
std::string SegmentText(pugi::xml_node segment)
{
    std::string text;
    for (pugi::xml_node child : segment.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            text += SegmentText(child);
    }
    return text;
}

} // namespace

std::string DocumentXliff(
    const Document &target, const Document &source, int typeIndex, const std::string &original)
{
    pugi::xml_document xml;
    pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = xml.append_child("xliff");
    root.append_attribute("version") = "1.2";
    root.append_attribute("xmlns") = kNamespace;
    pugi::xml_node file = root.append_child("file");
    file.append_attribute("original") = Escaped(original).c_str();
    file.append_attribute("datatype") = "plaintext";
    file.append_attribute("source-language") = "en";
    pugi::xml_node header = file.append_child("header");
    AppendNote(header, "type",
        std::to_string(typeIndex) + " " + Escaped(BytesToUtf8(target.CurrentType.name)));
    AppendNote(header, "charset", std::string(CharsetName(target.CurrentType.charset)));
    if (!target.Tail.empty())
        AppendNote(header, "tail", ToHex(target.Tail));
    pugi::xml_node body = file.append_child("body");
    for (const TranslationUnit &unit : TranslationUnits(target, source))
        AppendUnit(body, unit);
    std::ostringstream out;
    xml.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

ImportSource ParseXliffSource(const std::string &text, bool keepBase)
{
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed
        = xml.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed)
        throw SourceProblems({ std::string("not well-formed XML: ") + parsed.description()
            + " near byte " + std::to_string(parsed.offset + 1) });
    const pugi::xml_node root = xml.child("xliff");
    if (!root || std::string_view(root.attribute("version").value()) != "1.2")
        throw SourceProblems({ "not an XLIFF 1.2 file" });
    ImportSource source;
    for (pugi::xml_node file : root.children("file")) {
        for (pugi::xml_node note : file.child("header").children("note"))
            if (std::string_view(note.attribute("from").value()) == "type") {
                source.type = RecordedType(note.text().get());
            } else if (std::string_view(note.attribute("from").value()) == "charset") {
                RecordCharset(source, note.text().get(), "the charset note");
            } else if (std::string_view(note.attribute("from").value()) == "tail") {
                source.tail = FromHex(note.text().get());
                if (!source.tail)
                    source.problems.push_back(
                        { LLONG_MAX, "the tail note is not hexadecimal digit pairs" });
            }
        for (pugi::xml_node unit : file.child("body").children("trans-unit")) {
            const std::string target = SegmentText(unit.child("target"));
            std::optional<std::string> given;
            if (!target.empty())
                given = target;
            else if (!keepBase)
                given = SegmentText(unit.child("source"));
            source.units.push_back({ unit.attribute("resname").value(), std::move(given) });
        }
    }
    return source;
}

} // namespace quorvane
