// quorvane-edt: parses the command line and runs one command over the shared core.
#include "cli/check_command.h"
#include "cli/diff_command.h"
#include "cli/export_command.h"
#include "cli/identify_command.h"
#include "cli/import_command.h"
#include "cli/tool_catalogue.h"
#include "cli/types_command.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <map>
#include <string>

namespace {

constexpr int kUsageError = 2;

constexpr const char *kUsage
    = "Usage: quorvane-edt [--catalogue FILE] COMMAND [ARGUMENTS]\n"
      "Commands: types, identify, export, import, check, diff\n"
      "Run 'quorvane-edt --help' or 'quorvane-edt COMMAND --help' for more.\n";

constexpr const char *kTypeHelp
    = "The file type: its number or exact name (see the types command); default: the one the "
      "file's name selects";

// Help and version end the parse with status 0 and are printed as asked; everything else is a
// usage error.
int ReportParseEnd(const CLI::App &app, const CLI::ParseError &error)
{
    if (error.get_exit_code() == 0)
        return app.exit(error);
    std::cerr << error.what() << '\n' << kUsage;
    return kUsageError;
}

template <typename Value> CLI::CheckedTransformer Choices(const std::map<std::string, Value> &names)
{
    return CLI::CheckedTransformer(names, CLI::ignore_case);
}

} // namespace

int main(int argc, char **argv)
{
    CLI::App app { "Exports, imports and checks the text files (.edt) of Jagged Alliance 2.",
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

    CLI::App *exportCommand
        = app.add_subcommand("export", "Write the texts of EDT files as JSON, CSV or a listing");
    ExportOptions exportOptions;
    exportCommand->add_option("EDT", exportOptions.inputs, "The EDT files")->required();
    exportCommand->add_option("--type", exportOptions.type, kTypeHelp)->type_name("T");
    exportCommand->add_option("--format", exportOptions.format, "json (default), csv or text")
        ->transform(Choices<ExportFormat>({ { "json", ExportFormat::Json },
            { "csv", ExportFormat::Csv }, { "text", ExportFormat::Text } }));
    exportCommand->add_option("-o,--output", exportOptions.output,
        "The output file; a folder for one output per input, named after it; default: standard "
        "output");

    CLI::App *importCommand
        = app.add_subcommand("import", "Write an EDT file from a JSON or CSV export");
    ImportOptions importOptions;
    importCommand->add_option("SRC", importOptions.source, "The export; - for standard input")
        ->required();
    importCommand
        ->add_option("--type", importOptions.type, "The file type: its number or exact name")
        ->type_name("T")
        ->required();
    importCommand->add_option("-o,--output", importOptions.output, "The EDT file to write")
        ->required();
    SourceFormat sourceFormat = SourceFormat::Json;
    CLI::Option *sourceFormatOption
        = importCommand
              ->add_option("--format", sourceFormat,
                  "json or csv; default: csv for a name ending in .csv, json otherwise")
              ->transform(Choices<SourceFormat>(
                  { { "json", SourceFormat::Json }, { "csv", SourceFormat::Csv } }));
    importCommand
        ->add_option("--line-breaks", importOptions.lineBreaks,
            "Line feeds and carriage returns in texts: refuse (default), space or keep")
        ->transform(Choices<LineBreakPolicy>({ { "refuse", LineBreakPolicy::Refuse },
            { "space", LineBreakPolicy::Space }, { "keep", LineBreakPolicy::Keep } }));

    CLI::App *checkCommand = app.add_subcommand(
        "check", "Report what in EDT files would not survive opening and saving unchanged");
    CheckOptions checkOptions;
    checkCommand->add_option("EDT", checkOptions.inputs, "The EDT files")->required();
    checkCommand->add_option("--type", checkOptions.type, kTypeHelp)->type_name("T");

    CLI::App *diffCommand
        = app.add_subcommand("diff", "Show the texts that differ between two EDT files");
    DiffOptions diffOptions;
    diffCommand->add_option("A", diffOptions.first, "The first EDT file")->required();
    diffCommand->add_option("B", diffOptions.second, "The second EDT file")->required();
    diffCommand->add_option("--type", diffOptions.type, kTypeHelp)->type_name("T");
    diffCommand->add_option("--format", diffOptions.json, "text (default) or json")
        ->transform(Choices<bool>({ { "text", false }, { "json", true } }));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &error) {
        return ReportParseEnd(app, error);
    }
    if (*sourceFormatOption)
        importOptions.format = sourceFormat;

    try {
        const Catalogue catalogue = LoadToolCatalogue(cataloguePath);
        if (*types)
            PrintTypes(catalogue, typesJson, std::cout);
        else if (*identify)
            PrintIdentifiedType(catalogue, title, std::cout, std::cerr);
        else if (*exportCommand)
            return RunExport(catalogue, exportOptions, std::cout, std::cerr);
        else if (*importCommand)
            RunImport(catalogue, importOptions);
        else if (*checkCommand)
            return RunCheck(catalogue, checkOptions, std::cout, std::cerr);
        else if (*diffCommand)
            return RunDiff(catalogue, diffOptions, std::cout);
        return 0;
    } catch (const std::exception &failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
