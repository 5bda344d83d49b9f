#pragma once

#include "catalogue/catalogue.h"

#include <string>

// Loads the catalogue at path, or the types.ini next to the tool when path is empty. Throws
// ToolFailure with the start-up message and the path it looked at when the load fails.
Catalogue LoadToolCatalogue(const std::string &path);
