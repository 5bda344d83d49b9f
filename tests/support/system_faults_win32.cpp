#include "support/system_faults.h"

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

// New files are readable and writable by everyone as far as std::filesystem tells.
unsigned FileCreationMask() { return 0; }

} // namespace quorvane
