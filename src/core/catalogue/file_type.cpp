#include "catalogue/file_type.h"

#include "catalogue/ini_values.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

const std::string &ListItem(const std::vector<std::string> &list, int i)
{
    static const std::string never;
    if (i < 0 || static_cast<size_t>(i) >= list.size())
        return never;
    return list[static_cast<size_t>(i)];
}

std::string &ListItemForWrite(std::vector<std::string> &list, int i)
{
    const auto index = static_cast<size_t>(i);
    if (index >= list.size())
        list.resize(index + 1);
    return list[index];
}

int FieldCountOf(const FileType &type)
{
    const double pairs = std::floor(NumericValue(ListItem(type.contents, 0)));
    return static_cast<int>(std::clamp(pairs, 0.0, static_cast<double>(FileType::kMaxFields)));
}

} // namespace quorvane
