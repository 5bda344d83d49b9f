// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvane {

// A 64-bit FNV-1a digest: enough to see that bytes changed, not meant against forgery. The
// recovery file keeps these digests, so they never change. Eight bytes a step, as opening a file
// takes the digest of every byte of it.
constexpr std::uint64_t Digest(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    const auto step = [&hash](char c) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    };
    std::size_t i = 0;
    for (; bytes.size() - i >= 8; i += 8) {
        step(bytes[i]);
        step(bytes[i + 1]);
        step(bytes[i + 2]);
        step(bytes[i + 3]);
        step(bytes[i + 4]);
        step(bytes[i + 5]);
        step(bytes[i + 6]);
        step(bytes[i + 7]);
    }
    for (; i < bytes.size(); ++i)
        step(bytes[i]);
    return hash;
}

} // namespace quorvane
