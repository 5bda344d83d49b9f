#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
    // List fields hold entries 0..cap; entries never stored read as "" through ListItem, so an
    // entry costs memory only when the catalogue gives it.
    std::vector<std::string> recordnames;
    std::vector<std::string> contents;
    std::vector<std::string> boxheights;
    std::array<uint8_t, kMaxFields + 1> singleline {};
};

// Returns entry i of a list field, "" when it was never stored.
const std::string &ListItem(const std::vector<std::string> &list, int i);

// Returns entry i (0 or more) of a list field for writing, growing the list as needed.
std::string &ListItemForWrite(std::vector<std::string> &list, int i);

// The number of complete caption-and-size pairs of an entry's contents, 0 to kMaxFields: a half
// pair is dropped.
int FieldCountOf(const FileType &type);

} // namespace quorvane
