// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/tool_message.h"

#include "common/escaped.h"

namespace quorvane {

void WriteMessage(std::ostream &err, std::string_view text)
{
    // Escaping is idempotent (an escape holds no control character), so texts already escaped
    // where they were made come out the same.
    err << "quorvane-edt: " << Escaped(text) << '\n';
}

} // namespace quorvane
