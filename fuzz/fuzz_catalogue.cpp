// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as types.ini: the loader must return a status, never crash, and keep its invariants;
// the patterns it read must survive automatic selection.
#include "catalogue/auto_select.h"
#include "catalogue/catalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Catalogue catalogue;
    const CatalogueStatus status
        = ParseCatalogue(std::string_view(reinterpret_cast<const char *>(data), size), catalogue)
              .Status;
    if (status == CatalogueStatus::Read) {
        for (const FileType &type : catalogue.Types()) {
            if (type.recordnames.EntryCount() > FileType::kMaxRecordNames + 1
                || type.contents.EntryCount() > FileType::kMaxContents + 1
                || type.boxheights.EntryCount() > FileType::kMaxBoxHeights + 1)
                std::abort();
        }
        for (const char *title : { "A9.EDT", "ITEM007.EDT", "x.edt", "EDT" }) {
            const int selected
                = AutoSelectType(title, catalogue, [](const auto &, const auto &) {});
            if (selected < 0 || selected > catalogue.FileTypeCount())
                std::abort();
        }
    }
    return 0;
}
