// quorvane-edt: parses the command line and runs one command over the shared core.
#include "cli/identify_command.h"
#include "cli/tool_catalogue.h"
#include "cli/types_command.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <string>

namespace {

constexpr int kUsageError = 2;

constexpr const char *kUsage
    = "Usage: quorvane-edt [--catalogue FILE] COMMAND [ARGUMENTS]\n"
      "Commands: types, identify\n"
      "Run 'quorvane-edt --help' or 'quorvane-edt COMMAND --help' for more.\n";

// Help and version end the parse with status 0 and are printed as asked; everything else is a
// usage error.
int ReportParseEnd(const CLI::App &app, const CLI::ParseError &error)
{
    if (error.get_exit_code() == 0)
        return app.exit(error);
    std::cerr << error.what() << '\n' << kUsage;
    return kUsageError;
}

} // namespace

int main(int argc, char **argv)
{
    CLI::App app { "Lists the file types of the catalogue and tells which one a file name selects.",
        "quorvane-edt" };
    app.set_version_flag("--version", QUORVANE_VERSION);
    app.require_subcommand(1);
    app.fallthrough();
    std::string cataloguePath;
    app.add_option(
           "--catalogue", cataloguePath, "The types.ini to use; default: the one next to the tool")
        ->type_name("FILE");

    CLI::App *types = app.add_subcommand("types", "List the file types of the catalogue");
    bool typesJson = false;
    types->add_flag("--json", typesJson, "Every field of every type as one JSON object");

    CLI::App *identify = app.add_subcommand(
        "identify", "Print the file type that a file name selects (0 for none)");
    std::string title;
    identify->add_option("TITLE", title, "A file name without its folder, such as ITEMDESC.EDT")
        ->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &error) {
        return ReportParseEnd(app, error);
    }

    try {
        const Catalogue catalogue = LoadToolCatalogue(cataloguePath);
        if (*types)
            PrintTypes(catalogue, typesJson, std::cout);
        else if (*identify)
            PrintIdentifiedType(catalogue, title, std::cout, std::cerr);
        return 0;
    } catch (const std::exception &failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
