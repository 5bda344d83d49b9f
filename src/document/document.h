#pragma once

#include "catalogue/file_type.h"

#include <string>
#include <vector>

struct Catalogue;

// The one open document: a copy of its file type and the field texts, indexed (field, record) with
// bounds 0..FieldCount by 0..RecordCount. Field 0 and record 0 exist but are never written to a file.
struct Document
{
    static constexpr int kMaxRecords = 1000;

    FileType CurrentType;
    int RecordCount = 0;
    int FieldCount = 0;
    // Bytes of the file beyond its declared layout, written back unchanged after the records.
    std::string Tail;

    std::string &Texts(int field, int record);
    const std::string &Texts(int field, int record) const;

    std::vector<std::string> texts; // (FieldCount + 1) * (RecordCount + 1), field-major
};

// Sets up an empty document for catalogue entry selectedTypeIndex (1-based).
// Throws DocumentError (SetUp) on a negative field size or an index outside the catalogue.
Document SetUpDocument(const Catalogue &catalogue, int selectedTypeIndex);

// Size in characters of field j (1-based): the numeric value of contents item 2j.
int FieldSize(const FileType &type, int field);

// Caption of field j (1-based): contents item 2j-1.
const std::string &FieldCaption(const FileType &type, int field);

// The name of record i (1-based): its recordnames item, or the text of field n for an item "&{n}".
std::string RecordName(const Document &document, int record);

// The record list row of record i: PadNumber(i - 1, digits of RecordCount) + ". " + RecordName.
std::string RecordLabel(const Document &document, int record);

// n in decimal, zero-filled in front to width w.
std::string PadNumber(int n, int w);
