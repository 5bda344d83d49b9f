// SPDX-License-Identifier: GPL-3.0-or-later
// File access on Windows, through the UTF-16 ("W") functions of the Win32 API.
#include "files/file_access.h"
#include "files/file_access_shared.h"
#include "files/file_kind_error.h"
#include "files/win32_text.h"

#include <algorithm>
#include <stdexcept>

// After <windows.h>, which it needs.
#include <shellapi.h>
// <windows.h> names ReplaceFileW so; this file defines quorvane::ReplaceFile and calls the W form.
#undef ReplaceFile

namespace quorvane {

using file_access::Quoted;

namespace {

constexpr const char *kSeparators = "/\\";
// Longer paths get the "\\?\" prefix that lifts MAX_PATH; 12 spare for a folder's 8.3 file names.
constexpr std::size_t kShortPathLimit = MAX_PATH - 12;
// What SetFileAttributesW can give a file back of the attributes it had.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN
    | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The most one ReadFile or WriteFile call is asked to move.
constexpr std::size_t kLargestTransfer = 1u << 30;

// The system's reason as the POSIX build words it where there is a match, so that messages read
// the same on both; the system's own text otherwise.
std::error_code ErrorCodeOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return std::make_error_code(std::errc::permission_denied);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return std::make_error_code(std::errc::file_exists);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_FILENAME_EXCED_RANGE:
        return std::make_error_code(std::errc::filename_too_long);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return std::make_error_code(std::errc::not_enough_memory);
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return std::make_error_code(std::errc::broken_pipe);
    default:
        return { static_cast<int>(error), std::system_category() };
    }
}

[[noreturn]] void ThrowSystemError(const std::string &what, DWORD error = GetLastError())
{
    throw std::system_error(ErrorCodeOf(error), what);
}

// The path as the system takes it: UTF-16, absolute with backslashes (ReplaceFileW under Wine
// refuses others), and with the long-path prefix when it is too long for MAX_PATH.
std::wstring SystemPath(const std::string &path)
{
    const std::wstring wide = Utf16(path);
    if (wide.empty() || wide.starts_with(LR"(\\?\)"))
        return wide;
    std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    if (full.empty() || full.size() < kShortPathLimit || full.starts_with(LR"(\\.\)"))
        return full.empty() ? wide : full;
    if (full.starts_with(LR"(\\)"))
        return LR"(\\?\UNC\)" + full.substr(2);
    return LR"(\\?\)" + full;
}

std::string FolderOf(const std::string &path) { return file_access::FolderOf(path, kSeparators); }

// A handle that is closed when it goes out of scope.
class Handle
{
public:
    explicit Handle(HANDLE handle)
        : m_handle(handle)
    {
    }
    ~Handle() { close(); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    Handle(Handle &&other) noexcept
        : m_handle(other.m_handle)
    {
        other.m_handle = INVALID_HANDLE_VALUE;
    }
    Handle &operator=(Handle &&) = delete;

    HANDLE get() const { return m_handle; }
    void reset(HANDLE handle)
    {
        close();
        m_handle = handle;
    }
    explicit operator bool() const { return m_handle != INVALID_HANDLE_VALUE; }
    // Closes now and tells whether that worked.
    bool close()
    {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle == INVALID_HANDLE_VALUE || CloseHandle(handle) != 0;
    }

private:
    HANDLE m_handle;
};

// Opens an existing path; FILE_FLAG_BACKUP_SEMANTICS lets a folder open, so that it can be told.
HANDLE OpenExisting(const std::string &path, DWORD access, DWORD flags = FILE_FLAG_BACKUP_SEMANTICS)
{
    return CreateFileW(
        SystemPath(path).c_str(), access, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
}

// The count read, 0 at the end.
std::size_t ReadSome(HANDLE handle, char *buffer, std::size_t size, const std::string &name)
{
    DWORD count = 0;
    if (ReadFile(
            handle, buffer, static_cast<DWORD>(std::min(size, kLargestTransfer)), &count, nullptr))
        return count;
    // The end of a pipe whose writer has closed it.
    if (GetLastError() == ERROR_BROKEN_PIPE)
        return 0;
    ThrowSystemError("cannot read " + name);
}

std::string ReadHandleToEnd(HANDLE handle, std::size_t expected, const std::string &name)
{
    return file_access::ReadToEnd(expected,
        [&](char *buffer, std::size_t size) { return ReadSome(handle, buffer, size, name); });
}

// The count written, or false with the reason in GetLastError.
bool WriteSome(HANDLE handle, std::string_view bytes, DWORD &count)
{
    return WriteFile(handle, bytes.data(),
               static_cast<DWORD>(std::min(bytes.size(), kLargestTransfer)), &count, nullptr)
        != 0;
}

// The new content beside the target; removed again unless it was put in its place.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::string &target)
    {
        const std::string folder = FolderOf(target);
        // A name left behind by a killed run is skipped, never reused.
        for (int attempt = 1; !m_file; ++attempt) {
            m_path = folder + "\\" + file_access::TemporaryName(GetCurrentProcessId());
            m_file.reset(CreateFileW(SystemPath(m_path).c_str(), GENERIC_WRITE, 0, nullptr,
                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            const DWORD error = GetLastError();
            if (!m_file
                && (error != ERROR_FILE_EXISTS || attempt == file_access::kTemporaryNameAttempts))
                ThrowSystemError("cannot create a file in " + Quoted(folder), error);
        }
    }
    ~TemporaryFile()
    {
        m_file.close();
        if (!m_placed)
            DeleteFileW(SystemPath(m_path).c_str());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    void Write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            DWORD count = 0;
            if (!WriteSome(m_file.get(), bytes, count))
                ThrowSystemError("cannot write " + Quoted(m_path));
            bytes.remove_prefix(count);
        }
    }

    void FlushAndClose()
    {
        if (!FlushFileBuffers(m_file.get()) || !m_file.close())
            ThrowSystemError("cannot write " + Quoted(m_path));
    }

    // ReplaceFileW over a file (which refuses a read-only one, so the attribute is lifted while it
    // runs), MoveFileExW where there is none.
    void PutInPlaceOf(const std::string &target)
    {
        const std::wstring replaced = SystemPath(target);
        const std::wstring replacement = SystemPath(m_path);
        const DWORD attributes = GetFileAttributesW(replaced.c_str());
        // A folder that took the file's place since the question; not every system refuses it.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            throw std::system_error(std::make_error_code(std::errc::is_a_directory),
                "cannot replace " + Quoted(target));
        const bool lifted = attributes != INVALID_FILE_ATTRIBUTES
            && (attributes & FILE_ATTRIBUTE_READONLY) != 0
            && SetFileAttributesW(replaced.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        bool placed = attributes != INVALID_FILE_ATTRIBUTES
            && ReplaceFileW(replaced.c_str(), replacement.c_str(), nullptr,
                REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
        DWORD error = GetLastError();
        // The target was not there, or vanished since.
        if (!placed && (attributes == INVALID_FILE_ATTRIBUTES || error == ERROR_FILE_NOT_FOUND)) {
            placed = MoveFileExW(replacement.c_str(), replaced.c_str(),
                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
            error = GetLastError();
        }
        if (!placed) {
            if (lifted)
                SetFileAttributesW(replaced.c_str(), attributes);
            ThrowSystemError("cannot replace " + Quoted(target), error);
        }
        m_placed = true;
    }

private:
    std::string m_path;
    Handle m_file { INVALID_HANDLE_VALUE };
    bool m_placed = false;
};

} // namespace

namespace {

// The regular file at path opened for reading, its size in size; a folder or device is refused,
// as it could be endless.
Handle OpenFile(const std::string &path, std::size_t &size)
{
    Handle file(OpenExisting(path, GENERIC_READ));
    if (!file)
        ThrowSystemError("cannot open " + Quoted(path));
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        throw std::system_error(
            MakeErrorCode(FileKindError::NotAFile), "cannot read " + Quoted(path));
    BY_HANDLE_FILE_INFORMATION information {};
    if (!GetFileInformationByHandle(file.get(), &information))
        ThrowSystemError("cannot read " + Quoted(path));
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        throw std::system_error(
            MakeErrorCode(FileKindError::Folder), "cannot read " + Quoted(path));
    size = static_cast<std::size_t>(
        (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow);
    return file;
}

} // namespace

std::string ReadFileBytes(const std::string &path)
{
    std::size_t size = 0;
    const Handle file = OpenFile(path, size);
    return ReadHandleToEnd(file.get(), size, Quoted(path));
}

void CheckReadable(const std::string &path)
{
    std::size_t size = 0;
    OpenFile(path, size);
}

void ReadFileOrPipeInPieces(const std::string &path, const ContentSink &sink)
{
    std::size_t size = 0;
    const Handle file = OpenFile(path, size);
    file_access::ReadInPieces(
        [&](char *buffer, std::size_t count) {
            return ReadSome(file.get(), buffer, count, Quoted(path));
        },
        sink);
}

// Windows has no named FIFOs nor paths of open descriptors.
std::string ReadFileOrPipeBytes(const std::string &path) { return ReadFileBytes(path); }

std::optional<int> OpenDescriptorOfPath(const std::string &) { return std::nullopt; }

std::error_code WriteDescriptor(int, std::string_view)
{
    return std::make_error_code(std::errc::bad_file_descriptor);
}

bool IsReadOnly(FileProtection protection)
{
    return (protection.Bits & FILE_ATTRIBUTE_READONLY) != 0;
}

FileProtection Writable(FileProtection protection)
{
    return { protection.Bits & ~static_cast<std::uint32_t>(FILE_ATTRIBUTE_READONLY) };
}

FileProtection PrivateFile() { return { FILE_ATTRIBUTE_NORMAL }; }

PathState InspectPath(const std::string &path)
{
    const auto stateOf = [](DWORD attributes) {
        return PathState { (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder
                                                                        : PathKind::File,
            { attributes & kKeptAttributes } };
    };
    const Handle handle(OpenExisting(path, FILE_READ_ATTRIBUTES));
    if (!handle) {
        // A file another program holds without sharing still has attributes to tell.
        const DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
        return attributes == INVALID_FILE_ATTRIBUTES ? PathState {} : stateOf(attributes);
    }
    if (GetFileType(handle.get()) != FILE_TYPE_DISK)
        return { PathKind::Device, {} };
    BY_HANDLE_FILE_INFORMATION information {};
    if (!GetFileInformationByHandle(handle.get(), &information))
        return {};
    return stateOf(information.dwFileAttributes);
}

std::string SaveTarget(const std::string &path)
{
    const DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return path;
    const Handle target(OpenExisting(path, 0));
    if (!target) {
        const DWORD error = GetLastError();
        if (error == ERROR_CANT_RESOLVE_FILENAME)
            throw std::system_error(MakeErrorCode(FileKindError::LinkLoop), Quoted(path));
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            throw std::system_error(MakeErrorCode(FileKindError::BrokenLink), Quoted(path));
        ThrowSystemError("cannot follow the symbolic link " + Quoted(path), error);
    }
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = GetFinalPathNameByHandleW(target.get(), final.data(),
            static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (size == 0)
            ThrowSystemError("cannot follow the symbolic link " + Quoted(path));
        const bool fits = size < final.size();
        final.resize(size);
        if (fits)
            break;
    }
    if (final.starts_with(LR"(\\?\UNC\)"))
        return Utf8(LR"(\\)" + final.substr(8));
    return Utf8(final.starts_with(LR"(\\?\)") ? std::wstring_view(final).substr(4) : final);
}

void ReplaceFileWith(const std::string &path,
    const std::function<void(const ContentSink &)> &produce,
    std::optional<FileProtection> protection)
{
    TemporaryFile file(path);
    produce([&file](std::string_view bytes) { file.Write(bytes); });
    file.FlushAndClose();
    file.PutInPlaceOf(path);
    if (protection
        && !SetFileAttributesW(SystemPath(path).c_str(),
            protection->Bits != 0 ? protection->Bits : FILE_ATTRIBUTE_NORMAL))
        ThrowSystemError("cannot set the attributes of " + Quoted(path));
}

bool FileExists(const std::string &path)
{
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open; a device is no disk file.
    const Handle file(OpenExisting(path, GENERIC_READ, 0));
    return file && GetFileType(file.get()) == FILE_TYPE_DISK;
}

std::string ProgramDir()
{
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size
            = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (size == 0) {
            const DWORD current = GetCurrentDirectoryW(0, nullptr);
            program.resize(current);
            program.resize(GetCurrentDirectoryW(current, program.data()));
            return Utf8(program);
        }
        if (size < program.size()) {
            program.resize(size);
            break;
        }
        program.resize(program.size() * 2);
    }
    return Utf8(program.substr(0, program.find_last_of(L"\\/")));
}

std::vector<std::string> ProgramArguments(int argc, char **argv)
{
    int count = 0;
    wchar_t **words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr)
        return { argv, argv + argc };
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(Utf8(words[i]));
    LocalFree(words);
    return arguments;
}

std::string ReadStandardInput()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE)
        return {};
    return ReadHandleToEnd(input, 0, "standard input");
}

std::error_code WriteStandardOutput(std::string_view bytes)
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return std::make_error_code(std::errc::bad_file_descriptor);
    // A console shows UTF-16; its code page would garble UTF-8 bytes.
    if (StandardOutputIsTerminal()) {
        const std::wstring text = Utf16(bytes);
        DWORD count = 0;
        return WriteConsoleW(output, text.data(), static_cast<DWORD>(text.size()), &count, nullptr)
            ? std::error_code {}
            : ErrorCodeOf(GetLastError());
    }
    while (!bytes.empty()) {
        DWORD count = 0;
        if (!WriteSome(output, bytes, count))
            return ErrorCodeOf(GetLastError());
        bytes.remove_prefix(count);
    }
    return {};
}

bool StandardOutputIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

std::string UserConfigDir()
{
    // The roaming application data of the user, where Windows programs keep their settings.
    const wchar_t *appData = _wgetenv(L"APPDATA");
    if (!appData || *appData == L'\0')
        return {};
    return Utf8(appData) + "\\quorvane";
}

} // namespace quorvane
