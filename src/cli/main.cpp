// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-edt: parses the command line and runs one command over the shared core.
#include "build_info.h"
#include "commands/catalogue_commands.h"
#include "commands/check_command.h"
#include "commands/diff_command.h"
#include "commands/export_command.h"
#include "commands/import_command.h"
#include "commands/nearest_name.h"
#include "commands/standard_output.h"
#include "commands/stats_command.h"
#include "commands/tool_catalogue.h"
#include "common/tool_failure.h"
#include "common/tool_message.h"
#include "document/document_error.h"
#include "files/file_access.h"
#include "text/charset.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

constexpr const char *kUsage
    = "Usage: quorvane-edt [--catalogue FILE] [--charset SET] COMMAND [ARGUMENTS]\n"
      "Commands: help, types, identify, export, import, check, diff, stats\n"
      "Run 'quorvane-edt --help' or 'quorvane-edt COMMAND --help' for more.\n";

// The statuses are described in words only; nothing ties them to the kStatus constants, so a
// change to one has to be made in the other as well.
constexpr const char *kFooter
    = "Exit status: 0 clean; 1 something found (check findings, texts that differ, problems of\n"
      "an import source; nothing is written); 2 trouble (a usage error, a file that cannot be\n"
      "read or written).\n"
      "A file name '-' is standard input, '-o -' standard output; an output ending in '/' or\n"
      "naming a folder gets one file per input.\n\n"
      "Examples:\n"
      "  quorvane-edt export ITEMDESC.EDT --format csv -o ITEMDESC.csv\n"
      "  quorvane-edt export german/ITEMDESC.EDT --source english/ITEMDESC.EDT --format po -o "
      "de.po\n"
      "  quorvane-edt import de.po --type 1 --base german/ITEMDESC.EDT -o german/ITEMDESC.EDT\n"
      "  quorvane-edt stats german/*.EDT --source english/\n";

// Shared by export, check, diff and stats. Import has a wording of its own because its default is
// the type the source records, not the one a file name selects.
constexpr const char *kTypeHelp
    = "The file type: its number or exact name (see the types command); default: the one the "
      "file's name selects";

template <typename Value> using Choices = std::vector<std::pair<std::string, Value>>;

// An option of named choices: help shows "a|b|c", and only the names are accepted.
template <typename Value>
CLI::Option *AddChoice(CLI::App *command, const std::string &name, const Choices<Value> &choices,
    std::function<void(Value)> take, const std::string &help)
{
    // The names go to the validator and the joined text to the help: json and csv give "json",
    // then "json|csv", the bar being added only once something is there.
    std::vector<std::string> names;
    std::string shown;
    for (const auto &[choice, value] : choices) {
        names.push_back(choice);
        shown += (shown.empty() ? "" : "|") + choice;
    }
    // The callback holds copies of choices and take, as it runs during the parse, after this
    // function has returned. Names are compared exactly, so "JSON" is refused; IsMember does that
    // before the callback runs, which is why the loop needs no branch for a name it does not find.
    // The empty description keeps IsMember's own list out of the help, where type_name already
    // shows it.
    return command
        ->add_option_function<std::string>(
            name,
            [choices, take](const std::string &given) {
                for (const auto &[choice, value] : choices)
                    if (choice == given)
                        take(value);
            },
            help)
        ->check(CLI::IsMember(names).description(""))
        ->type_name(shown);
}

const Choices<FileFormat> kExportFormats { { "json", FileFormat::Json }, { "csv", FileFormat::Csv },
    { "text", FileFormat::Text }, { "po", FileFormat::Po }, { "pot", FileFormat::PoTemplate },
    { "xliff", FileFormat::Xliff } };

constexpr const char *kFormatHelp
    = "Default: by the file's name (.json, .csv, .txt, .po, .pot, .xliff or .xlf), json otherwise";

// Each subcommand the parser met is set, with the options it filled in.
struct Commands
{
    // The Add functions bind options to these members by reference, so the object must stay in
    // place until the parse has ended; moving it between AddCommands and the parse would leave the
    // options filling in the old one.
    std::string CataloguePath;
    // None when --charset was not given, which is not the same as naming the default: import then
    // goes by the charset its source records.
    std::optional<CharsetId> Charset;
    // The App pointers are null until their Add function has run; the App objects belong to the
    // parser. Testing one as *commands.Types asks whether the parser met that command.
    CLI::App *Help = nullptr;
    std::string HelpTopic;
    CLI::App *Types = nullptr;
    bool TypesJson = false;
    CLI::App *Identify = nullptr;
    std::string Title;
    CLI::App *ExportCommand = nullptr;
    quorvane::ExportOptions ExportOptions;
    CLI::App *ImportCommand = nullptr;
    quorvane::ImportOptions ImportOptions;
    CLI::App *CheckCommand = nullptr;
    quorvane::CheckOptions CheckOptions;
    CLI::App *DiffCommand = nullptr;
    quorvane::DiffOptions DiffOptions;
    CLI::App *StatsCommand = nullptr;
    quorvane::StatsOptions StatsOptions;
};

void AddHelp(CLI::App &app, Commands &commands)
{
    commands.Help = app.add_subcommand("help", "Show the help of a command, or of the tool");
    // Not required, so that a bare "help" leaves the topic empty and PrintHelp shows the tool's
    // own help.
    commands.Help->add_option("COMMAND", commands.HelpTopic, "The command");
}

void AddTypes(CLI::App &app, Commands &commands)
{
    commands.Types = app.add_subcommand("types", "List the file types of the catalogue");
    commands.Types->add_flag(
        "--json", commands.TypesJson, "Every field of every type as one JSON object");
}

void AddIdentify(CLI::App &app, Commands &commands)
{
    commands.Identify = app.add_subcommand(
        "identify", "Print the file type that a file name selects (0 for none)");
    commands.Identify
        ->add_option(
            "TITLE", commands.Title, "A file name without its folder, such as ITEMDESC.EDT")
        ->required();
}

void AddExport(CLI::App &app, Commands &commands)
{
    ExportOptions &options = commands.ExportOptions;
    CLI::App *command = app.add_subcommand(
        "export", "Write the texts of EDT files as JSON, CSV, a listing, PO or XLIFF");
    command->add_option("EDT", options.Inputs, "The EDT files; - for standard input")->required();
    command->add_option("--type", options.Type, kTypeHelp)->type_name("T");
    // FileFormat has to be spelled out, since the compiler cannot deduce Value from a lambda that
    // has yet to become a std::function.
    AddChoice<FileFormat>(
        command, "--format", kExportFormats,
        [&options](FileFormat format) { options.Format = format; }, kFormatHelp);
    command
        ->add_option("-o,--output", options.Output,
            "The output file; a folder (ending in / or existing) for one output per input, named "
            "after it; - or none: standard output")
        ->type_name("PATH");
    command
        ->add_option("--source", options.Source,
            "po and xliff: the original-language EDT file (or a folder of them) whose texts are "
            "the source texts; default: the input itself")
        ->type_name("ORIGINAL");
    command
        ->add_option("--language", options.Language,
            "po and xliff: the language of the translations, such as de (the PO header's "
            "Language, XLIFF's target-language)")
        ->type_name("LANG");
    commands.ExportCommand = command;
}

void AddImport(CLI::App &app, Commands &commands)
{
    ImportOptions &options = commands.ImportOptions;
    CLI::App *command
        = app.add_subcommand("import", "Write an EDT file from a JSON, CSV, PO or XLIFF file");
    command->add_option("SRC", options.Source, "The source; - for standard input")->required();
    command
        ->add_option("--type", options.Type,
            "The file type: its number or exact name; default: the one the source records")
        ->type_name("T");
    command
        ->add_option("-o,--output", options.Output, "The EDT file to write; - for standard output")
        ->type_name("EDT")
        ->required();
    // Shorter than kExportFormats: this command does not read listings or PO templates back, so
    // "text" and "pot" are refused as unknown names during the parse.
    AddChoice<FileFormat>(
        command, "--format",
        { { "json", FileFormat::Json }, { "csv", FileFormat::Csv }, { "po", FileFormat::Po },
            { "xliff", FileFormat::Xliff } },
        [&options](FileFormat format) { options.Format = format; }, kFormatHelp);
    // Without the option nothing is called and Rules keeps its own initial policy, so the default
    // named in the help must match that one.
    AddChoice<LineBreakPolicy>(
        command, "--line-breaks",
        { { "refuse", LineBreakPolicy::Refuse }, { "space", LineBreakPolicy::Space },
            { "keep", LineBreakPolicy::Keep } },
        [&options](LineBreakPolicy policy) { options.Rules.LineBreaks = policy; },
        "Line feeds and carriage returns in texts; default: refuse");
    command->add_flag("--lossy", options.Rules.Lossy,
        "Write characters that would not read back as themselves the editor's way, listing each");
    command
        ->add_option("--base", options.Base,
            "An EDT file whose texts stay where the source gives none (or an empty translation)")
        ->type_name("EDT");
    command->add_flag("--dry-run", options.DryRun, "Check the source; write nothing");
    command->add_flag("--force-type", options.ForceType,
        "Import as --type even when the source records another type");
    commands.ImportCommand = command;
}

// --game and --game-version, for the commands that fit texts into the game's boxes.
void AddGameOptions(CLI::App *command, GameOptions &options)
{
    command
        ->add_option("--game", options.Folder,
            "The game's folder, whose fonts show which texts do not fit their boxes")
        ->type_name("DIR");
    // Built from GameVersions, so that a version added there is offered here with no change. The
    // vector may end with this function because AddChoice copies it into the callback.
    Choices<GameVersion> versions;
    for (const GameVersion version : GameVersions())
        versions.emplace_back(std::string(GameVersionName(version)), version);
    AddChoice<GameVersion>(
        command, "--game-version", versions,
        [&options](GameVersion version) { options.Version = version; }, "Default: English");
}

void AddCheck(CLI::App &app, Commands &commands)
{
    CheckOptions &options = commands.CheckOptions;
    CLI::App *command = app.add_subcommand(
        "check", "Report what in EDT files would not survive opening and saving unchanged");
    command->add_option("EDT", options.Inputs, "The EDT files; - for standard input")->required();
    command->add_option("--type", options.Type, kTypeHelp)->type_name("T");
    command->add_flag("--strict", options.Strict,
        "Count the bytes beyond the layout too, which saving keeps after the records");
    AddGameOptions(command, options.Game);
    AddChoice<bool>(
        command, "--format", { { "text", false }, { "json", true } },
        [&options](bool json) { options.Json = json; }, "Default: text");
    commands.CheckCommand = command;
}

void AddDiff(CLI::App &app, Commands &commands)
{
    DiffOptions &options = commands.DiffOptions;
    CLI::App *command
        = app.add_subcommand("diff", "Show the texts that differ between two EDT files");
    command->add_option("A", options.First, "The first EDT file; - for standard input")->required();
    command->add_option("B", options.Second, "The second EDT file")->required();
    command->add_option("--type", options.Type, kTypeHelp)->type_name("T");
    AddChoice<bool>(
        command, "--format", { { "text", false }, { "json", true } },
        [&options](bool json) { options.Json = json; }, "Default: text");
    commands.DiffCommand = command;
}

void AddStats(CLI::App &app, Commands &commands)
{
    StatsOptions &options = commands.StatsOptions;
    CLI::App *command = app.add_subcommand(
        "stats", "Count the texts of translated EDT files: translated, untranslated, too long");
    command->add_option("EDT", options.Inputs, "The translated EDT files")->required();
    command->add_option("--type", options.Type, kTypeHelp)->type_name("T");
    command
        ->add_option("--source", options.Source,
            "The original-language EDT file, or a folder of them by name; a text that is empty or "
            "equal to its original is untranslated; without it: units, texts and characters")
        ->type_name("DIR|FILE");
    command->add_flag("--json", options.Json, "One JSON list instead of a table");
    AddGameOptions(command, options.Game);
    commands.StatsCommand = command;
}

void AddCommands(CLI::App &app, Commands &commands)
{
    app.set_version_flag("--version", std::string("quorvane-edt ") + QUORVANE_VERSION);
    // Exactly one command. Once it has been met, a later word that is also a command's name is an
    // ordinary argument, so in "help export" the word export becomes the topic.
    app.require_subcommand(1);
    // Lets --catalogue and --charset come after the command too, as in "export A.EDT --catalogue
    // my.ini". A subcommand copies this setting from its parent when it is created, so the call
    // has to come before the Add functions.
    app.fallthrough();
    app.footer(kFooter);
    app.add_option("--catalogue", commands.CataloguePath,
           "The types.ini to use; default: the first one next to the tool, in "
           "$XDG_CONFIG_HOME/quorvane or in the installed data")
        ->type_name("FILE");
    Choices<CharsetId> charsets;
    for (const CharsetId charset : kAllCharsets)
        charsets.push_back({ std::string(CharsetName(charset)), charset });
    AddChoice<CharsetId>(
        &app, "--charset", charsets, [&commands](CharsetId charset) { commands.Charset = charset; },
        "The character set of every file's texts; default: the file type's charset in the "
        "catalogue, western when it gives none (import: the one the source records)");
    AddHelp(app, commands);
    AddTypes(app, commands);
    AddIdentify(app, commands);
    AddExport(app, commands);
    AddImport(app, commands);
    AddCheck(app, commands);
    AddDiff(app, commands);
    AddStats(app, commands);
    // A positional is named by its own word (EDT, SRC), not by CLI11's type of it.
    for (CLI::App *command : app.get_subcommands({}))
        for (CLI::Option *option : command->get_options())
            if (option->get_positional())
                option->type_name("");
}

// The names a mistyped word could have meant: the subcommands, or the options of the command met.
std::vector<std::string> ValidNames(const CLI::App &app, bool options)
{
    std::vector<std::string> names;
    const CLI::App *command = &app;
    // A filter, even an empty one, makes get_subcommands list the defined commands and not just
    // those met; *sub then tells which was met. With none met, command stays app itself.
    for (const CLI::App *sub : app.get_subcommands({}))
        if (*sub)
            command = sub;
    if (!options) {
        for (const CLI::App *sub : app.get_subcommands({}))
            names.push_back(sub->get_name());
        return names;
    }
    // The options of both levels count, as fallthrough accepts the tool's own after a command.
    // With no command met both entries are app and its names come twice, which a search does not
    // mind. get_lnames gives long names without their dashes; short ones such as -o are left out.
    for (const CLI::App *level : { &app, command })
        for (const CLI::Option *option : level->get_options())
            for (const std::string &name : option->get_lnames())
                names.push_back("--" + name);
    return names;
}

// The first word of the command line that is no option: the command, or nothing.
std::string CommandWord(const std::vector<std::string> &words)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        // These two take the next word as their value, which must not pass for the command: in
        // "--catalogue my.ini export" the step over my.ini makes export the answer. In
        // "--catalogue=my.ini" the value is part of the word, which the test for a leading dash
        // passes over. If the value is missing, the index runs past the end and the result is
        // empty. Another option of the tool that takes a value has to be added here too.
        if (words[i] == "--catalogue" || words[i] == "--charset")
            ++i;
        else if (!words[i].starts_with("-"))
            return words[i];
    }
    return "";
}

// The usage of the command named on the command line, or the tool's own.
std::string UsageOf(const CLI::App &app, const std::string &word)
{
    for (const CLI::App *sub : app.get_subcommands({})) {
        if (sub->get_name() != word || word.empty())
            continue;
        const std::string help = sub->help("quorvane-edt");
        const size_t start = help.find("Usage:");
        const size_t end = help.find('\n', start);
        // Only the usage line is taken, with its line break, hence the + 1: a start of 40 and an
        // end of 90 give 51 characters. When "Usage:" is not found, the loop goes on and the
        // tool's own usage is returned.
        if (start != std::string::npos)
            return help.substr(start, end - start + 1) + "Run 'quorvane-edt " + word
                + " --help' for more.\n";
    }
    return kUsage;
}

int UsageError(const std::string &message, const std::string &usage = kUsage)
{
    WriteMessage(std::cerr, message);
    std::cerr << usage;
    return kStatusTrouble;
}

// Help and version end the parse with status 0 and are printed as asked; everything else is a
// usage error, with the nearest valid name of a mistyped command or option.
int ReportParseEnd(
    const CLI::App &app, const CLI::ParseError &error, const std::vector<std::string> &words)
{
    // CLI11 ends the parse by an exception for --help and --version as well; app.exit prints what
    // was asked and returns the 0.
    if (error.get_exit_code() == 0)
        return app.exit(error);
    const std::string word = CommandWord(words);
    const std::vector<std::string> commands = ValidNames(app, false);
    // Without an argument, get_subcommands lists just the commands met. The word is blamed only
    // when there is none: in "--type 1 export" CommandWord answers "1", but export was met, so the
    // mistake lies elsewhere.
    if (!word.empty() && std::find(commands.begin(), commands.end(), word) == commands.end()
        && !app.get_subcommands().size())
        return UsageError("unknown command '" + word + "'" + Suggestion(word, commands));
    // ExtrasError means that words were left over. The first unknown long option is named as the
    // culprit, cut at "=" so that "--fromat=csv" is looked up as "--fromat". A surplus plain word
    // or an unknown short option finds no match here and gets CLI11's own message below.
    if (dynamic_cast<const CLI::ExtrasError *>(&error)) {
        for (const std::string &typed : words) {
            const std::string given = typed.substr(0, typed.find('='));
            const std::vector<std::string> options = ValidNames(app, true);
            if (given.starts_with("--")
                && std::find(options.begin(), options.end(), given) == options.end())
                return UsageError("unknown option '" + given + "'" + Suggestion(given, options),
                    UsageOf(app, word));
        }
    }
    return UsageError(error.what(), UsageOf(app, word));
}

// `help [COMMAND]`: what --help prints for the command, or for the tool.
int PrintHelp(const CLI::App &app, const std::string &topic)
{
    // App::help would show the help of the command met, "help" itself.
    if (topic.empty()) {
        std::cout << app.get_formatter()->make_help(
            &app, app.get_name(), CLI::AppFormatMode::Normal);
        return kStatusClean;
    }
    for (const CLI::App *sub : app.get_subcommands({}))
        if (sub->get_name() == topic) {
            std::cout << sub->help("quorvane-edt");
            return kStatusClean;
        }
    // The topic is free text to the parser, so a wrong one is first noticed here and is answered
    // like a mistyped command.
    std::vector<std::string> names;
    for (const CLI::App *sub : app.get_subcommands({}))
        names.push_back(sub->get_name());
    return UsageError("unknown command '" + topic + "'" + Suggestion(topic, names));
}

// The catalogue with every type of the set given by --charset, when it is given.
Catalogue InCharset(Catalogue catalogue, std::optional<CharsetId> charset)
{
    if (!charset)
        return catalogue;
    // Only the version and the types are carried over into the new catalogue; a member added to
    // Catalogue has to be copied here too, or --charset would drop it.
    Catalogue given;
    given.CatalogueVersion = catalogue.CatalogueVersion;
    for (FileType type : catalogue.Types()) {
        type.Charset = *charset;
        given.AddType(std::move(type));
    }
    return given;
}

int RunCommand(const Commands &commands)
{
    ToolCatalogue loaded = LoadToolCatalogue(commands.CataloguePath);
    // Moves just the catalogue out of loaded; loaded.Path is still there for PrintTypes.
    const Catalogue catalogue = InCharset(std::move(loaded.Catalogue), commands.Charset);
    // The parser has met exactly one command, so the order of the tests does not matter. Types and
    // identify end in the clean status below; the others choose their own. Import gets the charset
    // besides the catalogue, as only the option tells a set the user chose from one the catalogue
    // gives.
    if (*commands.Types)
        PrintTypes(catalogue, loaded.Path, commands.TypesJson, std::cout, std::cerr);
    else if (*commands.Identify)
        PrintIdentifiedType(catalogue, commands.Title, std::cout, std::cerr);
    else if (*commands.ExportCommand)
        return RunExport(catalogue, commands.ExportOptions, std::cout, std::cerr);
    else if (*commands.ImportCommand)
        return RunImport(catalogue, commands.ImportOptions, commands.Charset, std::cout, std::cerr);
    else if (*commands.CheckCommand)
        return RunCheck(catalogue, commands.CheckOptions, std::cout, std::cerr);
    else if (*commands.DiffCommand)
        return RunDiff(catalogue, commands.DiffOptions, std::cout);
    else if (*commands.StatsCommand)
        return RunStats(catalogue, commands.StatsOptions, std::cout, std::cerr);
    return kStatusClean;
}

// Every failure is one line in plain words; a failure of the system is never shown in the
// editor's fatal text, only its reason.
int RunReportingFailures(const Commands &commands)
{
    try {
        return RunCommand(commands);
    } catch (const DocumentError &failure) {
        // Detail is preferred to what(), which steps in only when there is no detail. Handlers are
        // tried in order, so this one stands before the general one.
        WriteMessage(std::cerr, failure.Detail().empty() ? failure.what() : failure.Detail());
    } catch (const std::exception &failure) {
        WriteMessage(std::cerr, failure.what());
    }
    return kStatusTrouble;
}

// Output lost on a full disk or a closed stream is a failure, whatever the command returned.
int CheckOutputWritten(int status, const std::error_code &writeError)
{
    // The write error outranks the status: a run that found differences but lost its report counts
    // as trouble.
    if (!writeError)
        return status;
    WriteMessage(std::cerr, "cannot write to standard output: " + writeError.message());
    return kStatusTrouble;
}

// Parses the command line and runs the chosen command; the program's exit status.
int RunTool(int argc, char **argv)
{
    CLI::App app { "Exports, imports and checks the text files (.edt) of Jagged Alliance 2.",
        "quorvane-edt" };
    // CLI11 reads "/x" as an option on Windows; there it is a path, as everywhere.
    app.allow_windows_style_options(false);
    Commands commands;
    // Comes after the setting above, which subcommands copy when they are created; turned off
    // later, it would still be on inside the commands on Windows.
    AddCommands(app, commands);
    // Help and version too go out byte for byte, without the C runtime's line-end translation.
    StandardOutput output;
    // The words after the program's name, in UTF-8 on every system.
    std::vector<std::string> words = ProgramArguments(argc, argv);
    // The program's name is dropped here, so that neither the parser nor CommandWord takes it for
    // a word the user typed.
    words.erase(words.begin());
    try {
        // CLI11 takes the arguments last to first.
        app.parse(std::vector<std::string>(words.rbegin(), words.rend()));
    } catch (const CLI::ParseError &error) {
        // Help and version lost on a full disk fail as any other output does.
        const int status = ReportParseEnd(app, error, words);
        return CheckOutputWritten(status, output.Finish());
    }
    // Answered ahead of RunReportingFailures, whose first step is to load the catalogue, so that
    // help works even when none can be loaded.
    if (*commands.Help) {
        const int status = PrintHelp(app, commands.HelpTopic);
        return CheckOutputWritten(status, output.Finish());
    }
    // The status is computed in a statement of its own because the order in which arguments are
    // evaluated is not fixed: Finish must come after everything the command prints.
    const int status = RunReportingFailures(commands);
    return CheckOutputWritten(status, output.Finish());
}

} // namespace
} // namespace quorvane

// Usage errors are answered in RunTool and a command's failures in RunReportingFailures, so the
// handler here is the last resort that keeps an exception from ending the program through
// std::terminate.
int main(int argc, char **argv)
{
    using namespace quorvane;
    try {
        return RunTool(argc, argv);
    } catch (const std::exception &error) {
        // Only a fault of the tool itself (say, memory exhausted while setting up) comes here.
        WriteMessage(std::cerr, error.what());
        return kStatusTrouble;
    }
}
