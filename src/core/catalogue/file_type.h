// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/game_layout.h"
#include "catalogue/list_field.h"
#include "text/charset.h"

#include <array>
#include <cstdint>
#include <string>

namespace quorvane {

// One entry of the catalogue: the layout of one kind of EDT file, as one section of types.ini gives
// it.
struct FileType
{
    static constexpr int kMaxRecordNames = 1000;
    static constexpr int kMaxContents = 20;
    static constexpr int kMaxBoxHeights = 20;
    static constexpr int kMaxFields = 10;

    std::string section;
    std::string name;
    std::string filename;
    bool oldformat = false;
    int16_t notencoded = 0;
    int16_t records = 0;
    // List fields hold entries 0..cap, read through ListItem.
    ListField recordnames;
    ListField contents;
    ListField boxheights;
    std::array<uint8_t, kMaxFields + 1> singleline {};
    // The character set of its texts: the key charset, Western when absent.
    CharsetId Charset = CharsetId::Western;
    // How the game draws the fields, for the preview and the fit check: the optional layout keys.
    GameLayoutRules GameLayout;
};

// The number of complete caption-and-size pairs of an entry's contents, 0 to kMaxFields: a half
// pair is dropped.
int FieldCountOf(const FileType &type);

} // namespace quorvane
