// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target once on every file given, or in a folder given, so that the test build checks
// the seeds and every past finding without libFuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// The files of a folder, or the file itself; a folder that does not exist yet holds no findings.
std::vector<std::filesystem::path> InputsOf(const std::filesystem::path &argument)
{
    if (!std::filesystem::exists(argument))
        return {};
    if (!std::filesystem::is_directory(argument))
        return { argument };
    std::vector<std::filesystem::path> inputs;
    for (const auto &entry : std::filesystem::directory_iterator(argument))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool Replay(const std::filesystem::path &input)
{
    std::ifstream file(input, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", input.string().c_str());
        return false;
    }
    const std::string bytes { std::istreambuf_iterator<char>(file),
        std::istreambuf_iterator<char>() };
    std::fprintf(stderr, "%s\n", input.string().c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int replayed = 0;
    for (int a = 1; a < argc; ++a) {
        for (const auto &input : InputsOf(argv[a])) {
            if (!Replay(input))
                return 1;
            ++replayed;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
