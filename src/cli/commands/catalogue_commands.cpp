// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/catalogue_commands.h"

#include "catalogue/auto_select.h"
#include "catalogue/catalogue.h"
#include "common/tool_message.h"
#include "text/code_page.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace quorvane {

namespace {

// Entries 0..cap of a list field as UTF-8 texts, the ones never stored as "".
nlohmann::ordered_json ListJson(const ListField &list, int cap)
{
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    // The bound is inclusive, so a cap of 3 gives four entries and an entry's place in the array
    // equals its index in the list.
    for (int i = 0; i <= cap; ++i)
        entries.push_back(BytesToUtf8(ListItem(list, i)));
    return entries;
}

// The layout key lines of a type as given: key, records ([first, last] pairs) and entries.
nlohmann::ordered_json LayoutJson(const GameLayoutRules &rules)
{
    nlohmann::ordered_json settings = nlohmann::ordered_json::array();
    for (const LayoutSetting &setting : rules.Settings)
        settings.push_back({ { "key", LayoutKeyName(setting.Key) }, { "records", setting.Records },
            { "entries", setting.Entries } });
    return settings;
}

// The ordered JSON type keeps the keys in the order written here. Texts are stored as bytes and go
// through BytesToUtf8, because the JSON output has to be UTF-8.
nlohmann::ordered_json TypeJson(const FileType &type, int index)
{
    // Copied one by one so that each flag appears as the number loaded, not as true or false.
    nlohmann::ordered_json singleline = nlohmann::ordered_json::array();
    for (const uint8_t flag : type.singleline)
        singleline.push_back(flag);
    return {
        { "index", index },
        { "section", BytesToUtf8(type.section) },
        { "name", BytesToUtf8(type.name) },
        { "filename", BytesToUtf8(type.filename) },
        { "oldformat", type.oldformat },
        { "notencoded", type.notencoded },
        { "records", type.records },
        { "recordnames", ListJson(type.recordnames, FileType::kMaxRecordNames) },
        { "contents", ListJson(type.contents, FileType::kMaxContents) },
        { "boxheights", ListJson(type.boxheights, FileType::kMaxBoxHeights) },
        { "singleline", singleline },
        { "charset", CharsetName(type.Charset) },
        { "layout", LayoutJson(type.GameLayout) },
    };
}

// "/usr/share/quorvane/types.ini, line 12 in [AimHist]: unknown key "fnts", ignored".
void PrintUnknownKeys(const Catalogue &catalogue, const std::string &path, std::ostream &err)
{
    // An unknown key without a section leaves out the " in ..." part, so the message goes straight
    // from the line number to the key.
    for (const UnknownKey &unknown : catalogue.UnknownKeys()) {
        const std::string section
            = unknown.Section.empty() ? "" : " in " + BytesToUtf8(unknown.Section);
        WriteMessage(err,
            path + ", line " + std::to_string(unknown.Line) + section + ": unknown key \""
                + BytesToUtf8(unknown.Key) + "\", ignored");
    }
}

} // namespace

void PrintTypes(const Catalogue &catalogue, const std::string &path, bool json, std::ostream &out,
    std::ostream &err)
{
    // Comes before the choice of format, so both formats give the warnings; they go to err and
    // leave out as pure JSON or pure table lines.
    PrintUnknownKeys(catalogue, path, err);
    if (json) {
        nlohmann::ordered_json types = nlohmann::ordered_json::array();
        // Types count from 1, and the same number is passed on as the entry's "index".
        for (int t = 1; t <= catalogue.FileTypeCount(); ++t)
            types.push_back(TypeJson(catalogue.Type(t), t));
        const nlohmann::ordered_json all
            = { { "version", BytesToUtf8(catalogue.CatalogueVersion) }, { "types", types } };
        out << all.dump(2) << '\n';
        return;
    }
    for (int t = 1; t <= catalogue.FileTypeCount(); ++t) {
        const FileType &type = catalogue.Type(t);
        out << t << '\t' << BytesToUtf8(type.name) << '\t' << type.records << '\t'
            << FieldCountOf(type) << '\n';
    }
}

void PrintIdentifiedType(
    const Catalogue &catalogue, const std::string &title, std::ostream &out, std::ostream &err)
{
    // The reply goes to err so that out holds nothing but the result line, which a script can
    // read.
    const EggCallback egg = [&err](const std::string &eggTitle, const std::string &text) {
        WriteMessage(err, eggTitle + ": " + text);
    };
    // The title arrives as UTF-8 and is turned into bytes first, the form in which the catalogue
    // keeps its own texts.
    const int index = AutoSelectType(Utf8ToBytes(title).Bytes, catalogue, egg);
    out << index;
    // 0 stands for no match and is no entry, so Type must not be asked for it; the line is then
    // just "0". A match on entry 3 gives "3", a tab and the name.
    if (index != 0)
        out << '\t' << BytesToUtf8(catalogue.Type(index).name);
    out << '\n';
}

} // namespace quorvane
