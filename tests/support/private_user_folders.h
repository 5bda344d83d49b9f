// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/scoped_environment.h"
#include "support/temp_dir.h"

#include <string>

namespace quorvane {

// A data and a configuration folder of the user's for the length of a scope, fresh and empty, in
// place of the real ones: what the editor keeps there (recovery files, their locks, settings) stays
// out of the user's own folders and out of the next test's way.
class PrivateUserFolders
{
public:
    PrivateUserFolders()
        : m_data("XDG_DATA_HOME", m_home.file("data").c_str())
        , m_config("XDG_CONFIG_HOME", m_home.file("config").c_str())
    {
    }

private:
    TempDir m_home;
    ScopedEnvironment m_data;
    ScopedEnvironment m_config;
};

} // namespace quorvane
