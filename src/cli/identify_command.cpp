/*
 * Converts the title to code-page bytes, the form the catalogue's names are kept in, lets
 * AutoSelectType choose an index and prints it as one line, with the chosen name converted back to
 * UTF-8.
 */
#include "cli/identify_command.h"

#include "catalogue/auto_select.h"
#include "catalogue/catalogue.h"
#include "document/code_page.h"

#include <ostream>

namespace quorvane {

void PrintIdentifiedType(
    const Catalogue &catalogue, const std::string &title, std::ostream &out, std::ostream &err)
{
    const EggCallback egg = [&err](const std::string &eggTitle, const std::string &text) {
        err << eggTitle << ": " << text << '\n';
    };
    const int index = AutoSelectType(Utf8ToBytes(title).bytes, catalogue, egg);
    out << index;
    if (index != 0)
        out << '\t' << BytesToUtf8(catalogue.FileTypes[static_cast<size_t>(index)].name);
    out << '\n';
}

} // namespace quorvane
