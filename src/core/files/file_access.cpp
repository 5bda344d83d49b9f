#include "files/file_access.h"

#include "files/file_kind_error.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

constexpr std::size_t kReadBlock = 1 << 16;

[[noreturn]] void ThrowSystemError(const std::string &what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

std::string Quoted(const std::filesystem::path &path) { return "\"" + path.string() + "\""; }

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

// Reads until the end of the file, whatever its size said; one spare byte lets the final read that
// sees the end happen without growing the buffer.
void ReadToEnd(int fd, std::string &bytes, std::size_t expected, const std::string &path)
{
    bytes.resize(expected + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(filled + kReadBlock);
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            ThrowSystemError("cannot read " + Quoted(path));
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
}

void WriteAll(int fd, std::string_view bytes, const std::string &path)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            ThrowSystemError("cannot write " + Quoted(path));
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

std::filesystem::path FolderOf(const std::filesystem::path &path)
{
    return path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
}

std::string TemporaryName(const std::filesystem::path &target)
{
    static std::atomic<unsigned> counter { 0 };
    return "." + target.filename().string() + ".quorvane-" + std::to_string(::getpid()) + "-"
        + std::to_string(counter++) + ".tmp";
}

// The new content beside the target; removed again unless it was renamed into place.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::filesystem::path &target)
    {
        // A name left behind by a killed run is skipped, never reused.
        for (int attempt = 0; m_fd.get() < 0; ++attempt) {
            m_path = (FolderOf(target) / TemporaryName(target)).string();
            // 0666: the umask decides the permissions of a file that is new.
            m_fd.reset(::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (m_fd.get() < 0 && (errno != EEXIST || attempt == 100))
                ThrowSystemError("cannot create a file in " + Quoted(FolderOf(target)));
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

    void SetPermissions(std::filesystem::perms permissions)
    {
        if (::fchmod(m_fd.get(), static_cast<mode_t>(permissions)) != 0)
            ThrowSystemError("cannot set the permissions of " + Quoted(m_path));
    }

    void FlushAndClose()
    {
        if (::fsync(m_fd.get()) != 0 || !m_fd.close())
            ThrowSystemError("cannot write " + Quoted(m_path));
    }

    void RenameTo(const std::filesystem::path &target)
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
void FlushFolder(const std::filesystem::path &folder)
{
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

} // namespace

std::string ReadFileBytes(const std::string &path)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer before the check below.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        ThrowSystemError("cannot open " + Quoted(path));
    struct stat status
    {
    };
    if (::fstat(fd.get(), &status) != 0)
        ThrowSystemError("cannot read " + Quoted(path));
    // A device or pipe could be endless; only a file has an end to read to.
    if (S_ISDIR(status.st_mode))
        throw std::system_error(
            MakeErrorCode(FileKindError::Folder), "cannot read " + Quoted(path));
    if (!S_ISREG(status.st_mode))
        throw std::system_error(
            MakeErrorCode(FileKindError::NotAFile), "cannot read " + Quoted(path));
    std::string bytes;
    ReadToEnd(fd.get(), bytes, static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), path);
    return bytes;
}

void ReplaceFile(const std::filesystem::path &path, std::string_view bytes,
    std::optional<std::filesystem::perms> permissions)
{
    TemporaryFile file(path);
    file.Write(bytes);
    if (permissions)
        file.SetPermissions(*permissions);
    file.FlushAndClose();
    file.RenameTo(path);
    FlushFolder(FolderOf(path));
}

bool FileExists(const std::string &path)
{
    // Only regular files: a directory opens on this platform and a named pipe would block the open.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

std::string ProgramDir()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return program.parent_path().string();
    return std::filesystem::current_path(error).string();
}

std::string UserConfigDir()
{
    // The base directory specification ignores an empty or relative XDG_CONFIG_HOME.
    const char *configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && std::filesystem::path(configHome).is_absolute())
        return (std::filesystem::path(configHome) / "quorvane").string();
    const char *home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute())
        return (std::filesystem::path(home) / ".config" / "quorvane").string();
    return {};
}

} // namespace quorvane
