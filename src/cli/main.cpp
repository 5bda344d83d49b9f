// quorvane-edt: parses the command line and runs one command over the shared core.
#include "build_info.h"
#include "cli/check_command.h"
#include "cli/diff_command.h"
#include "cli/export_command.h"
#include "cli/identify_command.h"
#include "cli/import_command.h"
#include "cli/standard_output.h"
#include "cli/tool_catalogue.h"
#include "cli/types_command.h"
#include "files/file_access.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace quorvane {
namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

constexpr const char *kUsage
    = "Usage: quorvane-edt [--catalogue FILE] COMMAND [ARGUMENTS]\n"
      "Commands: types, identify, export, import, check, diff\n"
      "Run 'quorvane-edt --help' or 'quorvane-edt COMMAND --help' for more.\n";

constexpr const char *kTypeHelp
    = "The file type: its number or exact name (see the types command); default: the one the "
      "file's name selects";

// Each subcommand the parser met is set, with the options it filled in.
struct Commands
{
    std::string cataloguePath;
    CLI::App *types = nullptr;
    bool typesJson = false;
    CLI::App *identify = nullptr;
    std::string title;
    CLI::App *exportCommand = nullptr;
    ExportOptions exportOptions;
    CLI::App *importCommand = nullptr;
    ImportOptions importOptions;
    CLI::App *checkCommand = nullptr;
    CheckOptions checkOptions;
    CLI::App *diffCommand = nullptr;
    DiffOptions diffOptions;
};

template <typename Value> CLI::CheckedTransformer Choices(const std::map<std::string, Value> &names)
{
    return CLI::CheckedTransformer(names, CLI::ignore_case);
}

void AddTypes(CLI::App &app, Commands &commands)
{
    commands.types = app.add_subcommand("types", "List the file types of the catalogue");
    commands.types->add_flag(
        "--json", commands.typesJson, "Every field of every type as one JSON object");
}

void AddIdentify(CLI::App &app, Commands &commands)
{
    commands.identify = app.add_subcommand(
        "identify", "Print the file type that a file name selects (0 for none)");
    commands.identify
        ->add_option(
            "TITLE", commands.title, "A file name without its folder, such as ITEMDESC.EDT")
        ->required();
}

void AddExport(CLI::App &app, Commands &commands)
{
    ExportOptions &options = commands.exportOptions;
    CLI::App *command
        = app.add_subcommand("export", "Write the texts of EDT files as JSON, CSV or a listing");
    command->add_option("EDT", options.inputs, "The EDT files")->required();
    command->add_option("--type", options.type, kTypeHelp)->type_name("T");
    command->add_option("--format", options.format, "json (default), csv or text")
        ->transform(Choices<ExportFormat>({ { "json", ExportFormat::Json },
            { "csv", ExportFormat::Csv }, { "text", ExportFormat::Text } }));
    command->add_option("-o,--output", options.output,
        "The output file; a folder for one output per input, named after it; default: standard "
        "output");
    commands.exportCommand = command;
}

void AddImport(CLI::App &app, Commands &commands)
{
    ImportOptions &options = commands.importOptions;
    CLI::App *command = app.add_subcommand("import", "Write an EDT file from a JSON or CSV export");
    command->add_option("SRC", options.source, "The export; - for standard input")->required();
    command->add_option("--type", options.type, "The file type: its number or exact name")
        ->type_name("T")
        ->required();
    command->add_option("-o,--output", options.output, "The EDT file to write")->required();
    command
        ->add_option_function<SourceFormat>(
            "--format", [&options](const SourceFormat &format) { options.format = format; },
            "json or csv; default: csv for a name ending in .csv, json otherwise")
        ->transform(Choices<SourceFormat>(
            { { "json", SourceFormat::Json }, { "csv", SourceFormat::Csv } }));
    command
        ->add_option("--line-breaks", options.lineBreaks,
            "Line feeds and carriage returns in texts: refuse (default), space or keep")
        ->transform(Choices<LineBreakPolicy>({ { "refuse", LineBreakPolicy::Refuse },
            { "space", LineBreakPolicy::Space }, { "keep", LineBreakPolicy::Keep } }));
    commands.importCommand = command;
}

void AddCheck(CLI::App &app, Commands &commands)
{
    CheckOptions &options = commands.checkOptions;
    CLI::App *command = app.add_subcommand(
        "check", "Report what in EDT files would not survive opening and saving unchanged");
    command->add_option("EDT", options.inputs, "The EDT files")->required();
    command->add_option("--type", options.type, kTypeHelp)->type_name("T");
    commands.checkCommand = command;
}

void AddDiff(CLI::App &app, Commands &commands)
{
    DiffOptions &options = commands.diffOptions;
    CLI::App *command
        = app.add_subcommand("diff", "Show the texts that differ between two EDT files");
    command->add_option("A", options.first, "The first EDT file")->required();
    command->add_option("B", options.second, "The second EDT file")->required();
    command->add_option("--type", options.type, kTypeHelp)->type_name("T");
    command->add_option("--format", options.json, "text (default) or json")
        ->transform(Choices<bool>({ { "text", false }, { "json", true } }));
    commands.diffCommand = command;
}

void AddCommands(CLI::App &app, Commands &commands)
{
    app.set_version_flag("--version", QUORVANE_VERSION);
    app.require_subcommand(1);
    app.fallthrough();
    app.add_option("--catalogue", commands.cataloguePath,
           "The types.ini to use; default: the one next to the tool")
        ->type_name("FILE");
    AddTypes(app, commands);
    AddIdentify(app, commands);
    AddExport(app, commands);
    AddImport(app, commands);
    AddCheck(app, commands);
    AddDiff(app, commands);
}

// Help and version end the parse with status 0 and are printed as asked; everything else is a
// usage error.
int ReportParseEnd(const CLI::App &app, const CLI::ParseError &error)
{
    if (error.get_exit_code() == 0)
        return app.exit(error);
    std::cerr << error.what() << '\n' << kUsage;
    return kUsageError;
}

int RunCommand(const Commands &commands)
{
    const Catalogue catalogue = LoadToolCatalogue(commands.cataloguePath);
    if (*commands.types)
        PrintTypes(catalogue, commands.typesJson, std::cout);
    else if (*commands.identify)
        PrintIdentifiedType(catalogue, commands.title, std::cout, std::cerr);
    else if (*commands.exportCommand)
        return RunExport(catalogue, commands.exportOptions, std::cout, std::cerr);
    else if (*commands.importCommand)
        RunImport(catalogue, commands.importOptions);
    else if (*commands.checkCommand)
        return RunCheck(catalogue, commands.checkOptions, std::cout, std::cerr);
    else if (*commands.diffCommand)
        return RunDiff(catalogue, commands.diffOptions, std::cout);
    return 0;
}

int RunReportingFailures(const Commands &commands)
{
    try {
        return RunCommand(commands);
    } catch (const std::exception &failure) {
        std::cerr << failure.what() << '\n';
        return kFailure;
    }
}

// Output lost on a full disk or a closed stream is a failure, whatever the command returned.
int CheckOutputWritten(int status, const std::error_code &writeError)
{
    if (!writeError)
        return status;
    std::cerr << "cannot write to standard output: " << writeError.message() << '\n';
    return kFailure;
}

} // namespace
} // namespace quorvane

int main(int argc, char **argv)
{
    using namespace quorvane;
    CLI::App app { "Exports, imports and checks the text files (.edt) of Jagged Alliance 2.",
        "quorvane-edt" };
    // CLI11 reads "/x" as an option on Windows; there it is a path, as everywhere.
    app.allow_windows_style_options(false);
    Commands commands;
    AddCommands(app, commands);
    // Help and version too go out byte for byte, without the C runtime's line-end translation.
    StandardOutput output;
    try {
        // CLI11 takes the arguments last to first.
        std::vector<std::string> arguments = ProgramArguments(argc, argv);
        std::reverse(arguments.begin() + 1, arguments.end());
        arguments.erase(arguments.begin());
        app.parse(arguments);
    } catch (const CLI::ParseError &error) {
        return ReportParseEnd(app, error);
    }
    const int status = RunReportingFailures(commands);
    return CheckOutputWritten(status, output.Finish());
}
