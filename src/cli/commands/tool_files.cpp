// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/tool_files.h"

#include "common/tool_failure.h"
#include "document/document_error.h"
#include "document/edt_reader.h"
#include "files/file_access.h"
#include "files/utf8_path.h"
#include "files/write_target.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

namespace quorvane {

namespace {

// "path: reason" in plain words: the system's reason where there is one, without the path again.
[[noreturn]] void ThrowFileFailure(const std::string &path, const std::exception &failure)
{
    // Covers std::filesystem::filesystem_error too, whose what() may name the path again; the
    // message of the code is the bare reason.
    if (const auto *system = dynamic_cast<const std::system_error *>(&failure))
        throw FileFailure(path, system->code().message());
    std::string reason = failure.what();
    // For path a.edt, the text "a.edt" is damaged with the name in quotes becomes: is damaged.
    // FileFailure then puts the path in front once.
    const std::string quoted = "\"" + path + "\" ";
    if (reason.starts_with(quoted))
        reason.erase(0, quoted.size());
    throw FileFailure(path, reason);
}

} // namespace

std::string ReadInput(const std::string &path)
{
    try {
        return path == "-" ? ReadStandardInput() : ReadFileOrPipeBytes(path);
    } catch (const std::exception &failure) {
        ThrowFileFailure(path, failure);
    }
}

void ReadInputInPieces(const std::string &path, const ContentSink &sink)
{
    // Standard input is read whole and handed over as a single piece. ReadInput has already named
    // the path in its failures, so this stays outside the try.
    if (path == "-")
        return sink(ReadInput(path));
    // Only the reading's own failures name the file; the sink's go on as they are.
    try {
        ReadFileOrPipeInPieces(path, sink);
    } catch (const std::system_error &failure) {
        ThrowFileFailure(path, failure);
    }
}

void WriteOutput(const std::string &path, const ContentProducer &produce,
    const std::vector<std::string> &inputs, std::ostream &out)
{
    // Asked before anything else, as a path such as /dev/stderr names something already open that
    // must be written to, not replaced.
    const std::optional<int> descriptor = OpenDescriptorOfPath(path);
    // Standard output keeps the order of what the command writes there through out.
    if (path == "-" || descriptor == 1) {
        produce([&out](std::string_view bytes) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        });
        return;
    }
    if (descriptor) {
        // A failed write throws out of the sink and so through produce, which ends the production
        // at the first error.
        produce([&](std::string_view bytes) {
            if (const std::error_code error = WriteDescriptor(*descriptor, bytes))
                throw FileFailure(path, error.message());
        });
        return;
    }
    // Writing to nothing is asked for, not a device to refuse.
    if (path == "/dev/null") {
        // produce still runs with its pieces discarded, so a failure while making the output is
        // reported as with a real file.
        produce([](std::string_view) {});
        return;
    }
    try {
        // The target is checked before produce runs, so a refused path costs no work and no bytes
        // are made for it.
        const WriteTarget target = CheckWriteTarget(path, inputs);
        if (target.ReadOnly)
            throw FileFailure(path, "the file is read-only; nothing was written");
        // Uses the path and protection found by the check, not the path as given, which may be a
        // link.
        ReplaceFileWith(target.Path, produce, target.Protection);
    } catch (const ToolFailure &) {
        // These carry their final text already, whether from the check above or from produce; the
        // handler below would put the path in front a second time.
        throw;
    } catch (const std::exception &failure) {
        ThrowFileFailure(path, failure);
    }
}

void WriteOutput(const std::string &path, std::string_view bytes,
    const std::vector<std::string> &inputs, std::ostream &out)
{
    // The view is only used during this call, so capturing it by value does not outlive the
    // caller's bytes.
    WriteOutput(
        path, [bytes](const ContentSink &sink) { sink(bytes); }, inputs, out);
}

Document ReadEdtInput(const std::string &path, const FileType &type)
{
    // Read outside the try, because the failures of ReadInput already name the path; only errors
    // in the content are turned into FileFailure below.
    auto bytes = std::make_shared<const std::string>(ReadInput(path));
    try {
        return ReadEdtBytes(std::move(bytes), type);
    } catch (const DocumentError &error) {
        throw FileFailure(path, error.Detail().empty() ? error.what() : error.Detail());
    }
}

void RequireInput(const std::string &path)
{
    if (path == "-")
        return;
    // Only these two kinds are refused here; whatever else the path may be is left for the reading
    // itself to accept or reject.
    const PathKind kind = InspectPath(path).Kind;
    if (kind == PathKind::Missing)
        throw FileFailure(path, "No such file or directory");
    if (kind == PathKind::Folder)
        throw FileFailure(path, "Is a folder");
}

bool IsFolderOutput(const std::string &path)
{
    // The overload with an error code does not throw: a path that cannot be examined counts as no
    // folder unless it ends in a separator.
    std::error_code error;
    return path.ends_with('/') || path.ends_with(std::filesystem::path::preferred_separator)
        || std::filesystem::is_directory(Utf8Path(path), error);
}

std::string OriginalOf(const std::string &source, const std::string &input)
{
    // With the folder orig and the input de/a.edt this gives orig/a.edt; the folders of the input
    // are left out.
    return IsFolderOutput(source) ? Utf8String(Utf8Path(source) / Utf8Path(input).filename())
                                  : source;
}

} // namespace quorvane
