// The one check of every file the editor and the tool write: what is replaced, what is refused.
#include "files/write_target.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>

using namespace quorvane;

namespace {

namespace fs = std::filesystem;

std::string Refusal(const std::string &path, const std::vector<std::string> &inputs = {})
{
    try {
        CheckWriteTarget(path, inputs);
    } catch (const std::runtime_error &refused) {
        return refused.what();
    }
    return "";
}

TEST(WriteTarget, RefusesWhatIsNoRegularFileAndAnInput)
{
    TempDir dir;
    const std::string file = dir.write("a.edt", "x");
    const std::string fifo = dir.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("missing.edt", dir.file("dangling"));
    fs::create_symlink("loop", dir.file("loop"));
    fs::create_symlink("a.edt", dir.file("link"));
    EXPECT_NE(Refusal(dir.path()).find("Is a folder"), std::string::npos);
    EXPECT_NE(Refusal(fifo).find("Is not a file"), std::string::npos);
    EXPECT_NE(Refusal("/dev/null").find("Is not a file"), std::string::npos);
    EXPECT_NE(Refusal(dir.file("dangling")).find("Is a link to nothing"), std::string::npos);
    EXPECT_NE(Refusal(dir.file("loop")).find("Is a link to nothing"), std::string::npos);
    EXPECT_NE(Refusal(file, { file }).find("Is also an input"), std::string::npos);
    EXPECT_NE(Refusal(dir.file("link"), { file }).find("Is also an input"), std::string::npos);
    EXPECT_EQ(Refusal(dir.file("new.edt"), { file }), "");
}

TEST(WriteTarget, FollowsLinksAndKeepsPermissions)
{
    TempDir dir;
    const std::string file = dir.write("a.edt", "x");
    fs::permissions(file, static_cast<fs::perms>(0640));
    fs::create_symlink("a.edt", dir.file("link"));
    const WriteTarget target = CheckWriteTarget(dir.file("link"));
    EXPECT_TRUE(fs::equivalent(target.path, file));
    EXPECT_EQ(target.permissions, static_cast<fs::perms>(0640));
    EXPECT_FALSE(target.readOnly);
    fs::permissions(file, static_cast<fs::perms>(0444));
    EXPECT_TRUE(CheckWriteTarget(file).readOnly);
    const WriteTarget fresh = CheckWriteTarget(dir.file("new.edt"));
    EXPECT_FALSE(fresh.permissions.has_value());
}

} // namespace
