// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/system_faults.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace quorvane {

// Sets an environment variable, or unsets it for nullptr, until the end of the scope; the programs
// a test starts inherit it.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const char *value)
        : m_name(name)
    {
        if (const char *old = std::getenv(name))
            m_old = old;
        Set(value);
    }
    ~ScopedEnvironment() { Set(m_old ? m_old->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    void Set(const char *value) { SetEnvironment(m_name, value); }

    std::string m_name;
    std::optional<std::string> m_old;
};

} // namespace quorvane
