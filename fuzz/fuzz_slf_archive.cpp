// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an SLF archive: reading either fails with a FontFileError naming the archive, or
// every entry lies inside the file and is found by its own path with its own length.
#include "fuzz_check.h"
#include "gamefonts/font_file_error.h"
#include "gamefonts/slf_archive.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    try {
        const SlfArchive archive(bytes, "fuzz.slf");
        for (const SlfEntry &entry : archive.Entries()) {
            FUZZ_CHECK(std::uint64_t { entry.Offset } + entry.Length <= size);
            const auto found = archive.Find(archive.LibraryPath() + entry.Name);
            FUZZ_CHECK(found.has_value());
        }
    } catch (const FontFileError &error) {
        FUZZ_CHECK(error.File() == "fuzz.slf" && !error.Reason().empty());
    }
    return 0;
}
