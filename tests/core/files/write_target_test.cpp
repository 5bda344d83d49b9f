// SPDX-License-Identifier: GPL-3.0-or-later
// The one check of every file the editor and the tool write: what is replaced, what is refused.
#include "files/write_target.h"
#include "support/system_faults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using namespace quorvane;

namespace {

namespace fs = std::filesystem;

// Gives the message of the refusal, or an empty string when the target is accepted. Filesystem
// errors derive from std::runtime_error, so they come back as text too and not as an acceptance.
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
    EXPECT_NE(Refusal(dir.path()).find("Is a folder"), std::string::npos);
    EXPECT_NE(Refusal(EndlessDevice()).find("Is not a file"), std::string::npos);
    EXPECT_NE(Refusal(file, { file }).find("Is also an input"), std::string::npos);
    // A name not yet on disk is a good target, even with inputs given.
    EXPECT_EQ(Refusal(dir.file("new.edt"), { file }), "");
    const std::string fifo = dir.file("pipe");
    if (MakeFifo(fifo)) {
        EXPECT_NE(Refusal(fifo).find("Is not a file"), std::string::npos);
    }
    // "missing.edt" is never made and "loop" points to itself, which gives the two broken kinds of
    // link. The checks above have already run when the test is skipped here.
    if (!MakeSymbolicLink("missing.edt", dir.file("dangling"))
        || !MakeSymbolicLink("loop", dir.file("loop"))
        || !MakeSymbolicLink("a.edt", dir.file("link")))
        GTEST_SKIP() << "the system does not let this user make symbolic links";
    EXPECT_NE(Refusal(dir.file("dangling")).find("Is a link to nothing"), std::string::npos);
    EXPECT_NE(Refusal(dir.file("loop")).find("Is a loop of links"), std::string::npos);
    // The input is named directly and the target through its link, so comparing the two spellings
    // would not find the clash.
    EXPECT_NE(Refusal(dir.file("link"), { file }).find("Is also an input"), std::string::npos);
}

TEST(WriteTarget, FollowsLinksAndKeepsProtection)
{
    TempDir dir;
    const std::string file = dir.write("a.edt", "x");
    fs::permissions(file, static_cast<fs::perms>(0444));
    // A read-only file is reported, not refused: the call returns and leaves the decision to its
    // caller.
    EXPECT_TRUE(CheckWriteTarget(file).ReadOnly);
    const WriteTarget fresh = CheckWriteTarget(dir.file("new.edt"));
    EXPECT_FALSE(fresh.Protection.has_value());
    if (!HasPermissionBits() || !MakeSymbolicLink("a.edt", dir.file("link")))
        GTEST_SKIP() << "needs permission bits and symbolic links";
    // 0640 gives the owner write permission back, so ReadOnly must turn false below.
    fs::permissions(file, static_cast<fs::perms>(0640));
    const WriteTarget target = CheckWriteTarget(dir.file("link"));
    EXPECT_TRUE(fs::equivalent(target.Path, file));
    ASSERT_TRUE(target.Protection.has_value());
    // The mask keeps the nine permission bits and drops whatever else the mode holds.
    EXPECT_EQ(target.Protection->Bits & 0777, 0640u);
    EXPECT_FALSE(target.ReadOnly);
}

} // namespace
