// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/system_faults.h"

#include "files/win32_text.h"

#include <cstdlib>
#include <stdexcept>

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
    // Wine answers yes and makes nothing, so the link must be there to count.
    return CreateSymbolicLinkW(Utf16(link).c_str(), Utf16(target).c_str(),
               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)
        && (GetFileAttributesW(Utf16(link).c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0
        && GetFileAttributesW(Utf16(link).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string FullDevice() { return {}; }

// New files are readable and writable by everyone as far as std::filesystem tells.
unsigned FileCreationMask() { return 0; }

void SetEnvironment(const std::string &name, const char *value)
{
    // An empty value removes the variable on Windows.
    _wputenv_s(Utf16(name).c_str(), Utf16(value ? value : "").c_str());
}

} // namespace quorvane
