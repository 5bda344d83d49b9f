// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/recovery_file.h"
#include "recovery/background_writer.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace quorvane {

class EditorDocument;
class Prompts;

// Keeps the open document's unsaved texts in this process's recovery file: a few seconds after
// the last edit and at once before any modal question, written on a thread of its own so that
// typing never waits for the disk; removed when the edits are saved or given up. While the file
// exists, a lock beside it tells other editors that its process is alive.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // Listens to document, whose texts it keeps; the files live in folder, which is made when the
    // first one is written. A failure is told once through prompts, which must outlive the keeper.
    RecoveryKeeper(EditorDocument &document, Prompts &prompts, QString folder);
    ~RecoveryKeeper() override;

    // The user changed a text: the file is written once the edits pause.
    void Edited();
    // The edits are saved or given up: the file is removed.
    void Settled();
    // Writes the file now when there are unsaved edits, and removes it when there are none.
    void KeepNow();
    // Returns once what was last asked for is on disk.
    void Wait();

    const QString &Folder() const { return m_folder; }
    QString FilePath() const;

    // The pause after the last edit before the file is written.
    static constexpr int kDelayMilliseconds = 2000;

private:
    void Write();
    void Remove();
    void ReportFailure(const QString &reason);

    EditorDocument &m_document;
    Prompts &m_prompts;
    QString m_folder;
    QString m_baseName;
    QTimer m_timer;
    std::unique_ptr<QLockFile> m_lock;
    // The document's file as it was read or saved, taken at the first edit after that.
    std::optional<FileStamp> m_disk;
    bool m_edited = false;
    bool m_written = false;
    bool m_failureReported = false;
    // Last, so that its thread ends before the members its jobs report to.
    BackgroundWriter m_writer;
};

// The recovery folder of the user: "recovery" in the program's local data folder.
QString RecoveryFolder();

// The name of this machine as QLockFile writes it into a lock file: the COMPUTERNAME on Windows
// (which need not match QSysInfo's host name, not even in case), the host name elsewhere.
QString LockHostName();

} // namespace quorvane
