#pragma once

#include <cstdint>
#include <string_view>

namespace quorvane {

// A 64-bit FNV-1a digest: enough to see that bytes changed, not meant against forgery.
constexpr std::uint64_t Digest(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace quorvane
