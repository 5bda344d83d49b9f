// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_tool.h"

#include "files/win32_text.h"
#include "support/temp_dir.h"

#include <stdexcept>
#include <string>

namespace quorvane {

namespace {

// One word of a command line as CommandLineToArgvW and the C runtime take it apart: quoted when
// it holds a blank or a quote, with the backslashes before a quote doubled.
std::wstring QuotedWord(const std::wstring &word)
{
    if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return word;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        quoted += c;
        backslashes = 0;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// A file handle the child inherits as one of its standard streams.
class InheritedFile
{
public:
    InheritedFile(const std::string &path, DWORD access, DWORD disposition)
    {
        SECURITY_ATTRIBUTES inherit { sizeof inherit, nullptr, TRUE };
        m_handle = CreateFileW(Utf16(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
            &inherit, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (m_handle == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot open " + path);
    }
    ~InheritedFile() { CloseHandle(m_handle); }
    InheritedFile(const InheritedFile &) = delete;
    InheritedFile &operator=(const InheritedFile &) = delete;

    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

} // namespace

ToolRun RunProgram(
    const std::string &program, const std::vector<std::string> &arguments, const std::string &input)
{
    const TempDir streams;
    const std::string outPath = streams.file("out");
    const std::string errPath = streams.file("err");
    ToolRun run;
    {
        const InheritedFile in(streams.write("in", input), GENERIC_READ, OPEN_EXISTING);
        const InheritedFile out(outPath, GENERIC_WRITE, CREATE_ALWAYS);
        const InheritedFile err(errPath, GENERIC_WRITE, CREATE_ALWAYS);

        std::wstring commandLine = QuotedWord(Utf16(program));
        for (const std::string &argument : arguments)
            commandLine += L" " + QuotedWord(Utf16(argument));
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in.get();
        startup.hStdOutput = out.get();
        startup.hStdError = err.get();
        PROCESS_INFORMATION process {};
        // Wine now and then fails a start with ERROR_INTERNAL_ERROR (about one in a few hundred);
        // a second try starts the program. Any other failure is the test's to report.
        for (int attempt = 1;; ++attempt) {
            if (CreateProcessW(Utf16(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                    0, nullptr, nullptr, &startup, &process))
                break;
            if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == 3)
                throw std::runtime_error(
                    "cannot start " + program + ": error " + std::to_string(GetLastError()));
        }
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        run.Status = static_cast<int>(status);
    }
    run.Out = ReadWholeFile(outPath);
    // The C runtime writes standard error in text mode, with CR LF; the messages are the same.
    for (const char c : ReadWholeFile(errPath)) {
        if (c == '\n' && !run.Err.empty() && run.Err.back() == '\r')
            run.Err.back() = '\n';
        else
            run.Err += c;
    }
    return run;
}

} // namespace quorvane
