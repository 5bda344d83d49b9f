// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/nearest_name.h"

#include <algorithm>
#include <numeric>

namespace quorvane {

namespace {

// The Levenshtein distance: insertions, deletions and replacements of one character.
size_t EditDistance(const std::string &a, const std::string &b)
{
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({ row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1]) });
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::string Suggestion(const std::string &word, const std::vector<std::string> &names)
{
    const std::string *nearest = nullptr;
    size_t best = 0;
    for (const std::string &name : names) {
        const size_t distance = EditDistance(word, name);
        if (nearest == nullptr || distance < best) {
            nearest = &name;
            best = distance;
        }
    }
    // More than half the word changed is another word, not a typing mistake.
    if (nearest == nullptr || best * 2 > std::max(word.size(), size_t { 2 }))
        return "";
    return "; did you mean '" + *nearest + "'?";
}

} // namespace quorvane
