// SPDX-License-Identifier: GPL-3.0-or-later
#include "xml_tree.h"

#include "support/temp_dir.h"

#include <expat.h>

#include <memory>

namespace quorvane {

// Turns an XML file into a tree of elements by letting expat call three handlers as it parses. The
// handlers share one TreeBuilder through the parser's user data: a start tag appends a child to
// the innermost open element and pushes it, an end tag pops it, and text goes to the element on
// top. ReadXmlFile then moves the lone root out of the holder.
std::string XmlElement::Attribute(std::string_view attribute) const
{
    const auto found = Attributes.find(attribute);
    return found == Attributes.end() ? std::string() : found->second;
}

std::vector<const XmlElement *> XmlElement::Children(std::string_view childName) const
{
    std::vector<const XmlElement *> found;
    for (const XmlElement &child : Elements)
        if (child.Name == childName)
            found.push_back(&child);
    return found;
}

namespace {

// The document being built: a holder of the root, and the open elements from the root down.
struct TreeBuilder
{
    XmlElement Document;
    std::vector<XmlElement *> Open { &Document };
};

void OnStart(void *data, const XML_Char *name, const XML_Char **attributes)
{
    auto &builder = *static_cast<TreeBuilder *>(data);
    // Growing this vector moves only closed siblings, so the pointers in Open, which lead from the
    // holder to this parent, stay valid.
    XmlElement &element = builder.Open.back()->Elements.emplace_back();
    element.Name = name;
    for (; attributes[0] != nullptr; attributes += 2)
        element.Attributes[attributes[0]] = attributes[1];
    builder.Open.push_back(&element);
}

void OnEnd(void *data, const XML_Char *) { static_cast<TreeBuilder *>(data)->Open.pop_back(); }

void OnText(void *data, const XML_Char *text, int size)
{
    XmlElement &element = *static_cast<TreeBuilder *>(data)->Open.back();
    // Expat may hand over one run of text in pieces, so they are joined; text after the first
    // child is dropped.
    if (element.Elements.empty())
        element.Text.append(text, static_cast<size_t>(size));
}

} // namespace

std::optional<XmlElement> ReadXmlFile(const std::string &path)
{
    const std::string text = ReadWholeFile(path);
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate(nullptr), &XML_ParserFree);
    TreeBuilder builder;
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), &OnStart, &OnEnd);
    XML_SetCharacterDataHandler(parser.get(), &OnText);
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE)
            == XML_STATUS_ERROR
        || builder.Document.Elements.size() != 1)
        return std::nullopt;
    return std::move(builder.Document.Elements.front());
}

} // namespace quorvane
