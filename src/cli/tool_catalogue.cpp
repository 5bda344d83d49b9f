/*
 * Turns a path, given or defaulted, into a loaded catalogue, and a status other than Read into a
 * ToolFailure that names the file tried.
 */
#include "cli/tool_catalogue.h"

#include "catalogue/file_exists.h"
#include "cli/tool_failure.h"

Catalogue LoadToolCatalogue(const std::string &path)
{
    const std::string file = path.empty() ? CataloguePath(ProgramDir()) : path;
    Catalogue catalogue;
    const CatalogueStatus status = LoadCatalogueFile(file, catalogue);
    if (status != CatalogueStatus::Read)
        throw ToolFailure(std::string(CatalogueStatusMessage(status)) + " (" + file + ")");
    return catalogue;
}
