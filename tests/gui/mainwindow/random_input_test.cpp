// SPDX-License-Identifier: GPL-3.0-or-later
// Random but plausible input to the main window, its menus and dialogs: clicks of every button,
// drags, keys and shortcuts, typing of any characters, splitter drags, resizes, and every menu
// command with every answer to every question. Each saved file must hold the document in its
// type's layout and read back the same, each box the text of the record it shows.
//
// Every round prints its seed; QUORVANE_SEED=N replays that round (QUORVANE_EVENTS actions, 3000
// by default, however long they take). Otherwise the test runs QUORVANE_SECONDS (3 by default) in
// rounds of fresh seeds. The clipboard is empty at times, as when the program that copied has quit
// (QUORVANE_EMPTY_CLIPBOARD=0 keeps text on it); QUORVANE_TRACE=1 prints every action.

#include "random_round.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#ifdef _WIN32
#include <windows.h>

#include <tlhelp32.h>
#endif

using namespace quorvane;

namespace {

std::optional<long long> Setting(const char *name)
{
    const char *value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::strtoll(value, nullptr, 10);
}

QtMessageHandler g_testMessages = nullptr;

// "Edit types.ini with Notepad" starts the real Notepad on Windows, which no URL handler stands in
// for; left running, it would hold the test's output open after the test ends.
void EndStartedNotepads()
{
#ifdef _WIN32
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    PROCESSENTRY32W entry {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID != GetCurrentProcessId()
            || _wcsicmp(entry.szExeFile, L"notepad.exe") != 0)
            continue;
        if (const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID)) {
            TerminateProcess(process, 0);
            CloseHandle(process);
        }
    }
    CloseHandle(snapshot);
#endif
}

// The offscreen platform says at every popup that it cannot raise it or grab the keyboard; the
// rest goes to the test's log.
void DropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        g_testMessages(type, context, message);
}

} // namespace

class RandomInputTest : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the desktop's application for a file, so that no program is started.
    void OpenUrl(const QUrl &) { }

private slots:
    void initTestCase()
    {
        // The editor quits and is started again within one run.
        QApplication::setQuitOnLastWindowClosed(false);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenUrl");
        g_testMessages = qInstallMessageHandler(DropPlatformNotices);
    }

    void cleanupTestCase()
    {
        EndStartedNotepads();
        qInstallMessageHandler(g_testMessages);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void randomInput()
    {
        const std::optional<long long> replay = Setting("QUORVANE_SEED");
        const auto events = static_cast<int>(Setting("QUORVANE_EVENTS").value_or(3000));
        const bool emptyClipboard = Setting("QUORVANE_EMPTY_CLIPBOARD").value_or(1) != 0;
        const bool trace = Setting("QUORVANE_TRACE").value_or(0) != 0;
        const auto start = RandomRound::Clock::now();
        const auto deadline = replay
            ? RandomRound::Clock::time_point::max()
            : start + std::chrono::seconds(Setting("QUORVANE_SECONDS").value_or(3));
        Dice seeds(replay ? static_cast<uint64_t>(*replay) : std::random_device {}());

        RoundReport total;
        int rounds = 0;
        QStringList findings;
        uint64_t seed = replay ? static_cast<uint64_t>(*replay) : seeds.Next() >> 1;
        do {
            std::printf("random input: round %d, seed %llu (replay: QUORVANE_SEED=%llu)\n",
                rounds + 1, static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(seed));
            std::fflush(stdout);
            RandomRound round(seed, emptyClipboard, trace);
            const RoundReport report = round.Run(events, deadline);
            ++rounds;
            total.Events += report.Events;
            total.Saves += report.Saves;
            total.Prompts += report.Prompts;
            total.Restarts += report.Restarts;
            if (!report.Finding.isEmpty())
                findings.append(report.Finding);
            seed = seeds.Next() >> 1;
        } while (!replay && RandomRound::Clock::now() < deadline);

        const double seconds
            = std::chrono::duration<double>(RandomRound::Clock::now() - start).count();
        std::printf("random input: %d rounds, %d actions, %d saved files checked, %d questions "
                    "and dialogs answered, %d restarts, %lld findings in %.0f s\n",
            rounds, total.Events, total.Saves, total.Prompts, total.Restarts,
            static_cast<long long>(findings.size()), seconds);
        std::fflush(stdout);
        if (!findings.isEmpty())
            QFAIL(qPrintable(findings.join(QStringLiteral("\n\n"))));
    }
};

QTEST_MAIN(RandomInputTest)
#include "random_input_test.moc"
