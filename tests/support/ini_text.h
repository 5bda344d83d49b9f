// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvane {

// The bytes of a types.ini of the given lines, each ended by a carriage return and line feed.
inline std::string IniText(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// The catalogue of the given lines; the test fails when it does not load.
inline Catalogue Loaded(std::initializer_list<std::string_view> lines)
{
    Catalogue catalogue;
    EXPECT_EQ(ParseCatalogue(IniText(lines), catalogue), CatalogueStatus::Read);
    return catalogue;
}

} // namespace quorvane
