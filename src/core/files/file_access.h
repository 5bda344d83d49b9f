// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quorvane {

// Access to files, paths and the standard streams for the catalogue, the EDT files, the readme and
// the command-line tool: whole-file reading, crash-safe replacing, and the kind of a path. The
// platform's own calls live behind these functions (one implementation for POSIX, one for Win32)
// and nowhere else. Paths are UTF-8 everywhere; the Win32 implementation speaks UTF-16 to the
// system.

// The whole content of the file at path, read in one go. Throws std::system_error naming the path
// when it cannot be read; its code is the system's reason, or a FileKindError when the path is no
// regular file.
std::string ReadFileBytes(const std::string &path);

// Throws as ReadFileBytes does when the file at path cannot be opened for reading; reads nothing.
void CheckReadable(const std::string &path);

// The same for a regular file or a pipe (a named FIFO, a process substitution such as
// <(git show HEAD:X)), read once to its end; the command-line tool's inputs may be either. A
// device or a folder is refused as ReadFileBytes refuses it.
std::string ReadFileOrPipeBytes(const std::string &path);

// Takes the pieces of a content, in order.
using ContentSink = std::function<void(std::string_view)>;

// Gives the pieces of a content to the sink it is called with.
using ContentProducer = std::function<void(const ContentSink &)>;

// The same as ReadFileOrPipeBytes, the content handed to sink in pieces as it is read, so that a
// large file is never held whole. An exception of sink stops the reading and goes on.
void ReadFileOrPipeInPieces(const std::string &path, const ContentSink &sink);

// The descriptor a path names when it names one of the process's open descriptors (/dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N, for a descriptor that is open); none otherwise and on
// platforms without such paths. A write to such a path goes through the descriptor, at its
// offset, instead of replacing whatever it leads to.
std::optional<int> OpenDescriptorOfPath(const std::string &path);

// Writes bytes to an open descriptor as they are; the system's reason when not all were written.
std::error_code WriteDescriptor(int descriptor, std::string_view bytes);

// What makes a file read-only and what else it carries: the permission bits on POSIX, the
// attributes on Win32. Only the functions below look inside.
struct FileProtection
{
    std::uint32_t Bits = 0;
};

// True when nobody may write the file: no write permission at all on POSIX (what Linux has for the
// read-only attribute), the read-only attribute on Win32.
bool IsReadOnly(FileProtection protection);
// The same protection with the file writable by its owner.
FileProtection Writable(FileProtection protection);
// A file for its owner's eyes only, such as the recovery file of unsaved texts: read and write
// permission for the owner alone on POSIX; on Win32 the user's own folders keep it private.
FileProtection PrivateFile();

enum class PathKind {
    Missing,
    File,
    Folder,
    // A pipe, a socket or a device: saving would replace it by a plain file, not write to it.
    Device,
};

struct PathState
{
    PathKind Kind = PathKind::Missing;
    FileProtection Protection;
};

// What path names, following symbolic links; Missing also when the system cannot tell.
PathState InspectPath(const std::string &path);

// The file that saving to path replaces: path itself, or the file a symbolic link at path finally
// points to, so that the link is kept. Throws std::system_error naming path, with the code
// FileKindError::BrokenLink or LinkLoop, when it is a link to nothing or a loop of links:
// replacing it would turn the link into a plain file.
std::string SaveTarget(const std::string &path);

// Replaces the file at path with bytes so that at every moment the path holds either the old
// content or the complete new one: the bytes go to a new file in the same folder, which is flushed
// to disk and put in place of path in one step. The new file gets protection, or the default of a
// new file when none is given. On failure the temporary file is removed, path is untouched, and
// std::system_error names the step and the system's reason.
void ReplaceFile(
    const std::string &path, std::string_view bytes, std::optional<FileProtection> protection);

// ReplaceFile with the content handed over piece by piece: produce gives each piece to the sink
// it is called with, so that a large content is never held whole. When produce throws, the
// temporary file is removed, path is untouched, and the exception goes on.
void ReplaceFileWith(const std::string &path, const ContentProducer &produce,
    std::optional<FileProtection> protection);

// True when a regular file at path can be opened for reading right now; any failure gives false.
bool FileExists(const std::string &path);

// The directory that holds the running program, without a trailing separator; the current directory
// when the platform cannot tell.
std::string ProgramDir();

// The user's own folder of the programs' settings, in the platform's configuration folder
// ($XDG_CONFIG_HOME, or else ~/.config, followed by "quorvane"); "" when the platform cannot tell.
std::string UserConfigDir();

// The command-line arguments in UTF-8, the program's name first: argv as it is on POSIX, the
// UTF-16 command line on Win32, where argv holds only what the ANSI code page can spell.
std::vector<std::string> ProgramArguments(int argc, char **argv);

// Everything on standard input up to its end, byte for byte (no line-end translation).
std::string ReadStandardInput();

// Writes bytes to standard output as they are; the system's reason when not all of them were
// written, an empty error code otherwise.
std::error_code WriteStandardOutput(std::string_view bytes);

// True when standard output is a terminal (a console window on Win32).
bool StandardOutputIsTerminal();

} // namespace quorvane
