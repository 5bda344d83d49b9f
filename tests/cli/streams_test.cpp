// SPDX-License-Identifier: GPL-3.0-or-later
// Paths of open descriptors as outputs, and pipes as inputs, as a shell hands them over: the
// output goes through the descriptor where the shell placed it, and a pipe is read once, whole.
#include "edt_fixture.h"
#include "support/platform_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace quorvane;

namespace {

class Streams : public ToolTest
{
protected:
    void SetUp() override
    {
        // Under Wine a Windows program sees the host's /bin/bash too, but has no descriptors by
        // path.
        if (kWindowsRules || !std::filesystem::exists("/bin/bash")
            || !std::filesystem::exists("/dev/fd"))
            GTEST_SKIP() << "needs bash and /dev/fd";
    }

    // Runs a bash command line in the test folder, with TOOL the tool and its test catalogue.
    ToolRun Shell(const std::string &command) const
    {
        return RunProgram("/bin/bash",
            { "-c",
                "cd '" + m_dir.path() + "' && TOOL() { '" + ToolPath() + "' --catalogue '"
                    + m_cataloguePath + "' \"$@\"; } && " + command });
    }
};

// What the shell wrote before and after stays; nothing is truncated or replaced by rename.
TEST_F(Streams, AnOpenDescriptorIsWrittenWhereItStands)
{
    Write("letters.edt", LettersWith(ShiftedCodes("Dear"), ShiftedCodes("Hi")));
    const std::string csv = Run({ "export", Path("letters.edt"), "--format", "csv" }).Out;
    ASSERT_FALSE(csv.empty());
    const struct
    {
        const char *Command;
        const char *File;
        std::string Expected;
    } cases[] = {
        { "{ echo before; TOOL export letters.edt --format csv -o /dev/stdout; echo after; } > "
          "out.txt",
            "out.txt", "before\n" + csv + "after\n" },
        { "{ echo before; TOOL export letters.edt --format csv -o /dev/fd/1; } > out.txt",
            "out.txt", "before\n" + csv },
        { "{ echo before; TOOL export letters.edt --format csv -o /proc/self/fd/1; } >> "
          "out.txt",
            "out.txt", "before\n" + csv },
        { "TOOL export letters.edt --format csv -o /dev/stdout | cat > out.txt", "out.txt", csv },
        { "TOOL export letters.edt --format csv -o /dev/stderr 2> out.txt", "out.txt", csv },
        { "TOOL export letters.edt --format csv -o /dev/fd/3 3> out.txt", "out.txt", csv },
        { "TOOL export letters.edt --format csv -o /dev/null && echo done > out.txt", "out.txt",
            "done\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Command);
        std::filesystem::remove(Path(c.File));
        const ToolRun run = Shell(c.Command);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(Read(c.File), c.Expected);
    }
}

// A process substitution or a named FIFO is an input like a file; only outputs must be files.
TEST_F(Streams, PipesAreInputs)
{
    Write("en.edt", LettersWith(ShiftedCodes("Dear"), ShiftedCodes("Hi")));
    Write("de.edt", LettersWith(ShiftedCodes("Lieber"), ShiftedCodes("Hi")));
    const std::string json = Run({ "export", Path("de.edt"), "--type", "1" }).Out;
    Write("de.json", json);
    const struct
    {
        const char *Command;
        std::string Expected;
    } cases[] = {
        { "TOOL diff <(cat en.edt) de.edt --type 1 > out.txt; test $? = 1",
            "Record 1 (0. Dear), field 1 (Title):\n- Dear\n+ Lieber\n" },
        { "TOOL import <(cat de.json) -o out.txt",
            LettersWith(ShiftedCodes("Lieber"), ShiftedCodes("Hi")) },
        { "TOOL import de.json --base <(cat en.edt) -o out.txt",
            LettersWith(ShiftedCodes("Lieber"), ShiftedCodes("Hi")) },
        { "TOOL export de.edt --type 1 --source <(cat en.edt) --format po -o - | grep -A1 "
          "'msgid \"Dear\"' > out.txt",
            "msgid \"Dear\"\nmsgstr \"Lieber\"\n" },
        { "rm -f fifo && mkfifo fifo && { cat de.edt > fifo & } && TOOL export fifo --type 1 "
          "--format csv | head -2 > out.txt",
            "number,label,Title,Body\r\n1,0. Lieber,Lieber,Hi\r\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Command);
        std::filesystem::remove(Path("out.txt"));
        const ToolRun run = Shell(c.Command);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(Read("out.txt"), c.Expected);
    }
}

} // namespace
