#include "support/system_faults.h"

#include <cstdlib>
#include <stdexcept>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quorvane {

namespace {

[[noreturn]] void NotOnWindows(const char *what)
{
    throw std::logic_error(std::string(what) + " is not to be had on Windows");
}

} // namespace

bool CanForkChildren() { return false; }

ChildReport RunInChild(const std::function<std::string()> &) { NotOnWindows("fork"); }

void RunAndKill(const std::function<void()> &, std::chrono::microseconds) { NotOnWindows("fork"); }

void LimitFileSize(long) { NotOnWindows("a file size limit"); }

bool BecomeOrdinaryUser() { NotOnWindows("setuid"); }

bool MakeFifo(const std::string &) { return false; }

bool HasPermissionBits() { return false; }

std::string EndlessDevice() { return "NUL"; }

bool MakeSymbolicLink(const std::string &target, const std::string &link)
{
    const auto wide = [](const std::string &utf8) {
        std::wstring text(utf8.size(), L'\0');
        text.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
            static_cast<int>(utf8.size()), text.data(), static_cast<int>(text.size()))));
        return text;
    };
    // Wine answers yes and makes nothing, so the link must be there to count.
    return CreateSymbolicLinkW(wide(link).c_str(), wide(target).c_str(),
               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)
        && (GetFileAttributesW(wide(link).c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0
        && GetFileAttributesW(wide(link).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string FullDevice() { return {}; }

// New files are readable and writable by everyone as far as std::filesystem tells.
unsigned FileCreationMask() { return 0; }

void SetEnvironment(const std::string &name, const char *value)
{
    // An empty value removes the variable on Windows.
    _putenv_s(name.c_str(), value ? value : "");
}

} // namespace quorvane
