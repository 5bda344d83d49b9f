// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/document_xliff.h"

#include "common/tool_failure.h"
#include "document/tags.h"
#include "formats/hex.h"
#include "formats/source_text.h"
#include "formats/translation_units.h"

#include <pugixml.hpp>

#include <climits>

namespace quorvane {

namespace {

// Visits the nodes below root in document order, without recursion, so that no depth of nesting
// can exhaust the stack; visit returns whether to go down into the node's children.
template <typename Visitor> void WalkBelow(pugi::xml_node root, Visitor &&visit)
{
    pugi::xml_node node = root.first_child();
    while (node) {
        if (visit(node) && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling())
            node = node.parent();
        if (node == root)
            break;
        node = node.next_sibling();
    }
}

// A NUL, raw or as a character reference, would cut the text it is in; XML cannot hold one.
void RefuseNul(std::string_view text)
{
    size_t at = text.find('\0');
    for (size_t reference = text.find("&#"); reference != std::string_view::npos && at > reference;
         reference = text.find("&#", reference + 2)) {
        size_t digit = reference + 2;
        const bool hexadecimal = digit < text.size() && (text[digit] == 'x' || text[digit] == 'X');
        digit += hexadecimal ? 1 : 0;
        const size_t end = text.find_first_not_of('0', digit);
        if (end != digit && end != std::string_view::npos && text[end] == ';')
            at = reference;
    }
    if (at != std::string_view::npos)
        throw SourceProblems({ "line " + std::to_string(LineAt(text, at))
            + ": a NUL character, which XML cannot hold" });
}

// A DOCTYPE's internal subset could declare entities that the reader would leave unexpanded.
void RefuseInternalSubset(const pugi::xml_document &xml)
{
    for (pugi::xml_node node : xml.children())
        if (node.type() == pugi::node_doctype
            && std::string_view(node.value()).find('[') != std::string_view::npos)
            throw SourceProblems({ "the DOCTYPE declares an internal subset, which is not read" });
}

// The tag an empty placeholder stands for, by the ctype the export writes or an equiv-text that
// holds a tag; empty when it names none.
std::string_view RestoredTag(pugi::xml_node element)
{
    const std::string_view ctype = element.attribute("ctype").value();
    if (ctype == "lb")
        return TagTextOfCode(kLineFeedCode);
    if (ctype == "x-bold")
        return TagTextOfCode(kBoldCode);
    if (ctype == "x-center")
        return TagTextOfCode(kCenterCode);
    const std::string_view equiv = element.attribute("equiv-text").value();
    if (equiv.size() == 4 && TagCodeAt(equiv, 0) != 0)
        return equiv;
    return {};
}

bool IsPlaceholder(std::string_view name)
{
    return name == "x" || name == "ph" || name == "bx" || name == "ex";
}

// The text of a segment: its characters, the tag each placeholder holds or stands for, the
// contents of every other inline element. Throws SourceProblems naming the unit for a placeholder
// whose tag cannot be restored.
std::string SegmentText(pugi::xml_node segment, const std::string &unit)
{
    std::string text;
    WalkBelow(segment, [&](pugi::xml_node node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            text += node.value();
            return false;
        }
        if (node.type() != pugi::node_element)
            return false;
        if (!IsPlaceholder(node.name()) || node.first_child())
            return true;
        const std::string_view tag = RestoredTag(node);
        if (tag.empty())
            throw SourceProblems({ unit + ": the placeholder <" + node.name() + " id=\""
                + node.attribute("id").value() + "\"/> in the " + segment.name()
                + " stands for no tag" });
        text += tag;
        return false;
    });
    return text;
}

// Whether a unit's target (one that is not empty) is a finished translation: approved, in a
// final state, or, as translation tools write it, without a state.
bool IsFinished(pugi::xml_node unit, pugi::xml_node target)
{
    if (std::string_view(unit.attribute("approved").value()) == "yes")
        return true;
    const pugi::xml_attribute state = target.attribute("state");
    if (!state)
        return true;
    const std::string_view value = state.value();
    return value == "translated" || value == "signed-off" || value == "final";
}

SourceUnit ReadUnit(pugi::xml_node unit, bool keepBase)
{
    SourceUnit read;
    read.Context = unit.attribute("resname").value();
    read.Name = "unit \"" + read.Context + "\" (id " + unit.attribute("id").value() + ")";
    const pugi::xml_node target = unit.child("target");
    const std::string text = SegmentText(target, read.Name);
    // An unfinished target is kept as a fuzzy PO entry is: the base text stays.
    if (!text.empty() && IsFinished(unit, target))
        read.Text = text;
    else if (!keepBase)
        read.Text = SegmentText(unit.child("source"), read.Name);
    return read;
}

void ReadHeaderNotes(pugi::xml_node file, ImportSource &source)
{
    for (pugi::xml_node note : file.child("header").children("note")) {
        const std::string_view from = note.attribute("from").value();
        if (from == "type") {
            source.Type = RecordedType(note.text().get());
        } else if (from == "charset") {
            RecordCharset(source, note.text().get(), "the charset note");
        } else if (from == "tail") {
            source.Tail = FromHex(note.text().get());
            if (!source.Tail)
                source.Problems.push_back(
                    { LLONG_MAX, "the tail note is not hexadecimal digit pairs" });
        }
    }
}

// The units of a file's body, inside groups at any depth.
void ReadUnits(pugi::xml_node file, bool keepBase, ImportSource &source)
{
    WalkBelow(file.child("body"), [&](pugi::xml_node node) {
        const std::string_view name = node.name();
        if (name == "trans-unit")
            source.Units.push_back(ReadUnit(node, keepBase));
        return name == "group";
    });
}

// UTF-16 or UTF-32 text, which pugixml converts itself: by its byte-order mark, or by the NUL
// beside the "<" it begins with.
bool IsWideText(std::string_view text)
{
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")
        || (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'));
}

} // namespace

ImportSource ParseXliffSource(std::string text, bool keepBase)
{
    if (!IsWideText(text)) {
        RefuseNul(text);
        RequireUtf8(text, "iconv --to-code=UTF-8");
    }
    pugi::xml_document xml;
    // In place: the text becomes the tree's own storage, so it is held once.
    const pugi::xml_parse_result parsed = xml.load_buffer_inplace(text.data(), text.size(),
        pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype);
    if (!parsed)
        throw SourceProblems({ std::string("not well-formed XML: ") + parsed.description()
            + " near byte " + std::to_string(parsed.offset + 1) });
    RefuseInternalSubset(xml);
    const pugi::xml_node root = xml.child("xliff");
    if (!root || std::string_view(root.attribute("version").value()) != "1.2")
        throw SourceProblems({ "not an XLIFF 1.2 file" });
    ImportSource source;
    for (pugi::xml_node file : root.children("file")) {
        ReadHeaderNotes(file, source);
        ReadUnits(file, keepBase, source);
    }
    return source;
}

} // namespace quorvane
