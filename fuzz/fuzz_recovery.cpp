// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a recovery file: refused as damaged, or read into texts that lie within their
// counts, in order; those merged onto a document of the counts, as the file now, and kept again
// give back the same texts.
#include "catalogue/catalogue.h"
#include "document/document.h"
#include "document/recovery_file.h"
#include "document/recovery_merge.h"
#include "document/saved_texts.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace quorvane;

namespace {

// A document of the record and field counts the recovery file gives, its fields wide enough for
// short texts.
Document DocumentOf(const RecoveryInfo &info)
{
    std::string contents;
    for (int field = 1; field <= info.FieldCount; ++field)
        contents += (field > 1 ? "," : "") + std::string("F,40");
    Catalogue catalogue;
    const std::string ini = "[T]\r\nname=T\r\nfilename=t\r\nrecords="
        + std::to_string(info.RecordCount) + "\r\ncontents=" + contents + "\r\n";
    FUZZ_CHECK(ParseCatalogue(ini, catalogue).Status == CatalogueStatus::Read);
    return SetUpDocument(catalogue, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    RecoveryRecord record;
    try {
        record = ParseRecovery(input);
    } catch (const RecoveryDamaged &) {
        return 0;
    }
    for (std::size_t k = 0; k < record.Texts.size(); ++k) {
        const KeptText &text = record.Texts[k];
        FUZZ_CHECK(text.Record >= 1 && text.Record <= record.Info.RecordCount);
        FUZZ_CHECK(text.Field >= 1 && text.Field <= record.Info.FieldCount);
        if (k > 0)
            FUZZ_CHECK(std::pair(record.Texts[k - 1].Record, record.Texts[k - 1].Field)
                < std::pair(text.Record, text.Field));
    }
    if (record.Info.FieldCount == 0)
        return 0;
    Document document = DocumentOf(record.Info);
    SavedTexts saved;
    saved.Remember(document, input);
    const auto edits = MergeRecoveredEdits(record, document, FileNow { input, record.Info.Disk });
    FUZZ_CHECK(edits.has_value());
    for (const RecoveredEdit &edit : *edits) {
        saved.Changing(edit.Field, edit.Record, edit.Before);
        document.Texts(edit.Field, edit.Record) = edit.After;
    }
    const RecoveryRecord again = ParseRecovery(RecoveryBytes(record.Info, document, saved));
    FUZZ_CHECK(again.Texts.size() == edits->size());
    for (std::size_t k = 0; k < edits->size(); ++k)
        FUZZ_CHECK(again.Texts[k].Text == (*edits)[k].After);
    return 0;
}
