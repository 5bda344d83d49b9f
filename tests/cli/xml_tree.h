// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// An element of an XML file as the tests look into it: its name, attributes and child elements,
// and the characters it holds before its first child element.
struct XmlElement
{
    std::string Name;
    std::map<std::string, std::string, std::less<>> Attributes;
    std::vector<XmlElement> Elements;
    std::string Text;

    // The attribute's value; empty when there is none.
    std::string Attribute(std::string_view attribute) const;
    // The child elements of the name, in order.
    std::vector<const XmlElement *> Children(std::string_view childName) const;
};

// The root element of the XML file at path, read by expat; none when it is not well-formed.
std::optional<XmlElement> ReadXmlFile(const std::string &path);

} // namespace quorvane
