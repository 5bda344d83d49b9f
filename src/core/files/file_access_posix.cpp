// SPDX-License-Identifier: GPL-3.0-or-later
// File access on POSIX systems.
#include "files/file_access.h"
#include "files/file_access_shared.h"
#include "files/file_kind_error.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

using file_access::Quoted;

namespace {

constexpr const char *kSeparators = "/";
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

[[noreturn]] void ThrowSystemError(const std::string &what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

std::string FolderOf(const std::string &path) { return file_access::FolderOf(path, kSeparators); }

// A file descriptor that is closed when it goes out of scope.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor() { reset(-1); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    FileDescriptor(FileDescriptor &&other) noexcept
        : m_fd(other.m_fd)
    {
        other.m_fd = -1;
    }
    FileDescriptor &operator=(FileDescriptor &&) = delete;

    int get() const { return m_fd; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now and tells whether that worked: some file systems report write errors only here.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd = -1;
};

// The count read, 0 at the end; an interrupted read is repeated.
std::size_t ReadSome(int fd, char *buffer, std::size_t size, const std::string &name)
{
    for (;;) {
        const ssize_t count = ::read(fd, buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            ThrowSystemError("cannot read " + name);
    }
}

std::string ReadDescriptorToEnd(int fd, std::size_t expected, const std::string &name)
{
    return file_access::ReadToEnd(
        expected, [&](char *buffer, std::size_t size) { return ReadSome(fd, buffer, size, name); });
}

// The count written, or -1 with errno set; an interrupted write is repeated.
ssize_t WriteSome(int fd, std::string_view bytes)
{
    for (;;) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count >= 0 || errno != EINTR)
            return count;
    }
}

void WriteAll(int fd, std::string_view bytes, const std::string &path)
{
    while (!bytes.empty()) {
        const ssize_t count = WriteSome(fd, bytes);
        if (count < 0)
            ThrowSystemError("cannot write " + Quoted(path));
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

// The new content beside the target; removed again unless it was renamed into place.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::string &target)
    {
        const std::string folder = FolderOf(target);
        // A name left behind by a killed run is skipped, never reused.
        for (int attempt = 1; m_fd.get() < 0; ++attempt) {
            m_path
                = folder + "/" + file_access::TemporaryName(static_cast<std::uint32_t>(::getpid()));
            // 0666: the umask decides the permissions of a file that is new.
            m_fd.reset(::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (m_fd.get() < 0
                && (errno != EEXIST || attempt == file_access::kTemporaryNameAttempts))
                ThrowSystemError("cannot create a file in " + Quoted(folder));
        }
    }
    ~TemporaryFile()
    {
        m_fd.reset(-1);
        if (!m_renamed)
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    void Write(std::string_view bytes) { WriteAll(m_fd.get(), bytes, m_path); }

    void SetProtection(FileProtection protection)
    {
        if (::fchmod(m_fd.get(), static_cast<mode_t>(protection.Bits)) != 0)
            ThrowSystemError("cannot set the permissions of " + Quoted(m_path));
    }

    void FlushAndClose()
    {
        if (::fsync(m_fd.get()) != 0 || !m_fd.close())
            ThrowSystemError("cannot write " + Quoted(m_path));
    }

    void RenameTo(const std::string &target)
    {
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            ThrowSystemError("cannot replace " + Quoted(target));
        m_renamed = true;
    }

private:
    std::string m_path;
    FileDescriptor m_fd;
    bool m_renamed = false;
};

// Makes the rename itself durable; the content is already in place, so a failure here is ignored.
void FlushFolder(const std::string &folder)
{
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

// The regular file at path opened for reading, its size in size; a folder, device or pipe is
// refused, as it could be endless.
FileDescriptor OpenFile(const std::string &path, std::size_t &size)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer before the check below.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        ThrowSystemError("cannot open " + Quoted(path));
    struct stat status
    {
    };
    if (::fstat(fd.get(), &status) != 0)
        ThrowSystemError("cannot read " + Quoted(path));
    if (S_ISDIR(status.st_mode))
        throw std::system_error(
            MakeErrorCode(FileKindError::Folder), "cannot read " + Quoted(path));
    if (!S_ISREG(status.st_mode))
        throw std::system_error(
            MakeErrorCode(FileKindError::NotAFile), "cannot read " + Quoted(path));
    size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    return fd;
}

// The regular file or the pipe at path opened for reading; size is 0 for a pipe.
FileDescriptor OpenFileOrPipe(const std::string &path, std::size_t &size)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode))
        return OpenFile(path, size);
    // A blocking open waits for the writer of a named FIFO, as any reader of one does.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        ThrowSystemError("cannot open " + Quoted(path));
    size = 0;
    return fd;
}

} // namespace

std::string ReadFileBytes(const std::string &path)
{
    std::size_t size = 0;
    const FileDescriptor fd = OpenFile(path, size);
    return ReadDescriptorToEnd(fd.get(), size, Quoted(path));
}

void CheckReadable(const std::string &path)
{
    std::size_t size = 0;
    OpenFile(path, size);
}

std::string ReadFileOrPipeBytes(const std::string &path)
{
    std::size_t size = 0;
    const FileDescriptor fd = OpenFileOrPipe(path, size);
    return ReadDescriptorToEnd(fd.get(), size, Quoted(path));
}

void ReadFileOrPipeInPieces(const std::string &path, const ContentSink &sink)
{
    std::size_t size = 0;
    const FileDescriptor fd = OpenFileOrPipe(path, size);
    file_access::ReadInPieces(
        [&](char *buffer, std::size_t count) {
            return ReadSome(fd.get(), buffer, count, Quoted(path));
        },
        sink);
}

std::optional<int> OpenDescriptorOfPath(const std::string &path)
{
    std::optional<int> descriptor;
    if (path == "/dev/stdout")
        descriptor = STDOUT_FILENO;
    else if (path == "/dev/stderr")
        descriptor = STDERR_FILENO;
    for (const std::string_view folder : { "/dev/fd/", "/proc/self/fd/" }) {
        if (!path.starts_with(folder) || path.size() == folder.size()
            || path.size() > folder.size() + 9)
            continue;
        const std::string digits = path.substr(folder.size());
        if (digits.find_first_not_of("0123456789") == std::string::npos)
            descriptor = std::stoi(digits);
    }
    if (descriptor && ::fcntl(*descriptor, F_GETFD) == -1)
        return std::nullopt;
    return descriptor;
}

std::error_code WriteDescriptor(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = WriteSome(descriptor, bytes);
        if (count < 0)
            return { errno, std::generic_category() };
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

bool IsReadOnly(FileProtection protection) { return (protection.Bits & kWriteBits) == 0; }

FileProtection Writable(FileProtection protection) { return { protection.Bits | S_IWUSR }; }

FileProtection PrivateFile() { return { S_IRUSR | S_IWUSR }; }

PathState InspectPath(const std::string &path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return {};
    const FileProtection protection { static_cast<std::uint32_t>(status.st_mode & 07777) };
    if (S_ISREG(status.st_mode))
        return { PathKind::File, protection };
    return { S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::Device, protection };
}

std::string SaveTarget(const std::string &path)
{
    struct stat status
    {
    };
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr)
        return resolved;
    if (errno == ELOOP)
        throw std::system_error(MakeErrorCode(FileKindError::LinkLoop), Quoted(path));
    if (errno == ENOENT)
        throw std::system_error(MakeErrorCode(FileKindError::BrokenLink), Quoted(path));
    ThrowSystemError("cannot follow the symbolic link " + Quoted(path));
}

void ReplaceFileWith(const std::string &path,
    const std::function<void(const ContentSink &)> &produce,
    std::optional<FileProtection> protection)
{
    TemporaryFile file(path);
    produce([&file](std::string_view bytes) { file.Write(bytes); });
    if (protection)
        file.SetProtection(*protection);
    file.FlushAndClose();
    file.RenameTo(path);
    FlushFolder(FolderOf(path));
}

bool FileExists(const std::string &path)
{
    // Only regular files: a directory opens on this platform and a named pipe would block the open.
    if (InspectPath(path).Kind != PathKind::File)
        return false;
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    return fd.get() >= 0;
}

// The running program's own file: Linux names it in /proc, macOS through dyld.
std::filesystem::path ProgramFile(std::error_code &error)
{
#ifdef __APPLE__
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string path(size, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return {};
    }
    return std::filesystem::canonical(path.c_str(), error);
#else
    return std::filesystem::read_symlink("/proc/self/exe", error);
#endif
}

std::string ProgramDir()
{
    std::error_code error;
    const std::filesystem::path program = ProgramFile(error);
    if (!error)
        return program.parent_path().string();
    return std::filesystem::current_path(error).string();
}

std::vector<std::string> ProgramArguments(int argc, char **argv) { return { argv, argv + argc }; }

std::string ReadStandardInput() { return ReadDescriptorToEnd(STDIN_FILENO, 0, "standard input"); }

std::error_code WriteStandardOutput(std::string_view bytes)
{
    return WriteDescriptor(STDOUT_FILENO, bytes);
}

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) != 0; }

std::string UserConfigDir()
{
    // The XDG base directory rules ignore an empty or relative XDG_CONFIG_HOME.
    const char *configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && std::filesystem::path(configHome).is_absolute())
        return (std::filesystem::path(configHome) / "quorvane").string();
    const char *home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute())
        return (std::filesystem::path(home) / ".config" / "quorvane").string();
    return {};
}

} // namespace quorvane
