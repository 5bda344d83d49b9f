// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue.h"
#include "dice.h"
#include "document/document.h"
#include "random_events.h"
#include "random_prompts.h"
#include "support/private_user_folders.h"
#include "support/temp_dir.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

class QEventLoop;

namespace quorvane {

class MainWindow;

struct RoundReport
{
    int Events = 0;
    int Saves = 0;
    int Prompts = 0;
    int Restarts = 0;
    // The first fault found, with the seed, the action and the actions before it; "" for none.
    QString Finding;
};

// One run of random input: a program folder with a catalogue of every kind of type, a documents
// folder with files of every kind, the editor started on them with RandomPrompts, and a seeded
// sequence of actions. After each action every file the editor wrote must hold the document it
// saved, and the boxes the texts of the record they show. An editor that quits is started again.
class RandomRound
{
public:
    using Clock = std::chrono::steady_clock;

    RandomRound(uint64_t seed, bool emptyClipboard, bool trace);
    ~RandomRound();
    RandomRound(const RandomRound &) = delete;
    RandomRound &operator=(const RandomRound &) = delete;

    // Sends up to events actions, until the deadline or the first finding.
    RoundReport Run(int events, Clock::time_point deadline);

private:
    // One action, called from the event loop so that it also runs inside every modal loop the
    // editor starts: a dialog, a context menu, a drag.
    void Step();
    void ScheduleStep();
    // Once the run is over: closes what is open, one thing a step, then ends the loop.
    void Finish();
    bool Launch();
    void Restart();
    void WriteDocuments();
    std::map<std::string, std::string> ReadDocuments() const;
    void CheckWrittenFiles();
    void CheckBoxes();
    // Keeps a line of the log of actions and answers; printed at once when tracing.
    void Note(const QString &line);
    void Found(const QString &fault);

    uint64_t m_seed;
    bool m_trace;
    // A round starts from empty user folders, so that its seed replays it, and leaves the user's
    // own alone.
    PrivateUserFolders m_userFolders;
    TempDir m_program;
    TempDir m_documents;
    Dice m_dice;
    RandomPrompts m_prompts;
    RandomEvents m_hands;
    Catalogue m_catalogue;
    std::unique_ptr<MainWindow> m_editor;

    int m_limit = 0;
    Clock::time_point m_deadline;
    QEventLoop *m_loop = nullptr;
    bool m_launching = false;
    int m_depth = 0;
    bool m_finishing = false;
    // Esc and buttons let go sent to end a drag while finishing: kMostCancels before the windows
    // above it are closed, twice as many before it is a finding.
    int m_cancels = 0;
    static constexpr int kMostCancels = 50;
    RoundReport m_report;
    // The document before the action now running, and the files after the last check.
    Document m_before;
    std::map<std::string, std::string> m_files;
    std::deque<QString> m_log;
};

} // namespace quorvane
