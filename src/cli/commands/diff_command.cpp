// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/diff_command.h"

#include "commands/tool_catalogue.h"
#include "commands/tool_files.h"
#include "common/tool_failure.h"
#include "document/document.h"
#include "formats/hex.h"
#include "text/code_page.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <vector>

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

// Compares two EDT files field by field and prints what differs as text or JSON. RunDiff settles
// one type first, since both files are read with it, then gathers the differing places as a list
// of positions. The printers fetch the texts again from the two documents, which must therefore
// still exist. The bytes beyond the layout belong to no field, so they are compared apart from the
// list, in the printers and again for the status.
struct Difference
{
    // Both numbers count from 1. Texts takes the field first and the record second, the reverse of
    // the order here.
    int Record = 0;
    int Field = 0;
};

// The type given, or the one either name selects; two names that select different types need one.
int DiffType(const Catalogue &catalogue, const DiffOptions &options)
{
    RequireInput(options.First);
    RequireInput(options.Second);
    if (!options.Type.empty())
        return TypeFromOption(catalogue, options.Type);
    // A type of 0 stands for a name that selects none by itself. Types 3 and 5 are refused, 3 and
    // 0 give 3, and 0 and 0 are refused too.
    const int first = TypeOfFileName(catalogue, options.First);
    const int second = TypeOfFileName(catalogue, options.Second);
    if (first != 0 && second != 0 && first != second)
        throw ToolFailure("the two names select different file types (" + std::to_string(first)
            + " and " + std::to_string(second) + "); give one with --type");
    if (first == 0 && second == 0)
        throw ToolFailure("neither name selects a file type by itself; give one with --type");
    return first != 0 ? first : second;
}

std::vector<Difference> Differences(const Document &a, const Document &b)
{
    std::vector<Difference> differences;
    // The bounds come from a alone, which relies on b having been read with the same type.
    for (int record = 1; record <= a.RecordCount; ++record)
        for (int field = 1; field <= a.FieldCount; ++field)
            if (a.Texts(field, record) != b.Texts(field, record))
                differences.push_back({ record, field });
    return differences;
}

void PrintText(const Document &a, const Document &b, const std::vector<Difference> &differences,
    std::ostream &out)
{
    for (const Difference &d : differences) {
        out << "Record " << d.Record << " (" << RecordLabel(a, d.Record) << "), field " << d.Field
            << " (" << BytesToUtf8(FieldCaption(a.CurrentType, d.Field)) << "):\n"
            << "- " << Utf8Text(a, a.Texts(d.Field, d.Record)) << '\n'
            << "+ " << Utf8Text(b, b.Texts(d.Field, d.Record)) << '\n';
    }
    if (a.Tail != b.Tail)
        out << "Beyond the layout:\n- " << a.Tail.size() << " bytes: " << ToHex(a.Tail) << "\n+ "
            << b.Tail.size() << " bytes: " << ToHex(b.Tail) << '\n';
}

void PrintJson(int typeIndex, const Document &a, const Document &b,
    const std::vector<Difference> &differences, std::ostream &out)
{
    // Made an array at once, so that files with equal texts print [] and not null.
    Json list = Json::array();
    for (const Difference &d : differences)
        list.push_back({ { "number", d.Record }, { "label", RecordLabel(a, d.Record) },
            { "field", d.Field }, { "caption", BytesToUtf8(FieldCaption(a.CurrentType, d.Field)) },
            { "a", Utf8Text(a, a.Texts(d.Field, d.Record)) },
            { "b", Utf8Text(b, b.Texts(d.Field, d.Record)) } });
    Json all
        = { { "type", { { "index", typeIndex }, { "name", BytesToUtf8(a.CurrentType.name) } } },
              { "differences", list } };
    // The member is absent when the tails agree, even if both hold bytes.
    if (a.Tail != b.Tail)
        all["tail"] = { { "a", ToHex(a.Tail) }, { "b", ToHex(b.Tail) } };
    out << all.dump(2) << '\n';
}

} // namespace

int RunDiff(const Catalogue &catalogue, const DiffOptions &options, std::ostream &out)
{
    const int index = DiffType(catalogue, options);
    const FileType &type = catalogue.Type(index);
    const Document a = ReadEdtInput(options.First, type);
    const Document b = ReadEdtInput(options.Second, type);
    const std::vector<Difference> differences = Differences(a, b);
    if (options.Json)
        PrintJson(index, a, b, differences, out);
    else
        PrintText(a, b, differences, out);
    // Differing tails alone are enough for kStatusFound, with the list empty.
    return differences.empty() && a.Tail == b.Tail ? kStatusClean : kStatusFound;
}

} // namespace quorvane
