#include "support/temp_dir.h"

#include "files/utf8_path.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

// Temporary folders for tests, removed with everything in them.

namespace quorvane {

TempDir::TempDir()
{
    // A random name, tried until one is free: mkdtemp is POSIX only.
    static std::mt19937_64 random { std::random_device {}() };
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "quorvane-test-" + std::to_string(random() % 1000000000);
        if (std::filesystem::create_directory(folder / name)) {
            m_path = Utf8String(folder / name);
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder in " + folder.string());
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // Give write permission back first so that read-only fixtures can be removed.
    for (auto &entry : std::filesystem::recursive_directory_iterator(m_path, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
            std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::file(const std::string &name) const
{
    return Utf8String((Utf8Path(m_path) / Utf8Path(name)).lexically_normal());
}

std::string TempDir::write(const std::string &name, const std::string &bytes) const
{
    const std::string path = file(name);
    std::ofstream out(Utf8Path(path), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string ReadWholeFile(const std::string &path)
{
    std::ifstream in(Utf8Path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace quorvane
