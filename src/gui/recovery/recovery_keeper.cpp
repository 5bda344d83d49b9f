// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recovery_keeper.h"

#include "editing/editor_document.h"
#include "support/editor_text.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"
#include "support/running_drag.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDrag>
#include <QStandardPaths>
#include <QSysInfo>

#include <atomic>
#include <filesystem>
#include <string>

namespace quorvane {

namespace {

// The process's number names its files; a second main window of the process adds its own.
QString OwnBaseName()
{
    static std::atomic<int> windows { 0 };
    const int window = windows++;
    QString name = QString::number(QCoreApplication::applicationPid());
    if (window > 0)
        name += QLatin1Char('-') + QString::number(window);
    return name;
}

// A lock of this process's number that it does not hold is a former process's whose number came
// round again (as in a container, where numbers start afresh), which would look alive for ever.
bool IsFormerOwnLock(const QLockFile &lock)
{
    qint64 pid = 0;
    QString hostName;
    QString application;
    return lock.error() == QLockFile::LockFailedError
        && lock.getLockInfo(&pid, &hostName, &application)
        && pid == QCoreApplication::applicationPid() && hostName == LockHostName();
}

} // namespace

RecoveryKeeper::RecoveryKeeper(EditorDocument &document, Prompts &prompts, QString folder)
    : m_document(document)
    , m_prompts(prompts)
    , m_folder(std::move(folder))
    , m_baseName(OwnBaseName())
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::KeepNow);
    connect(&document, &EditorDocument::textChanged, this, &RecoveryKeeper::Edited);
    connect(&document, &EditorDocument::modifiedChanged, this, [this](bool modified) {
        if (modified)
            Edited();
        else
            Settled();
    });
    connect(&document, &EditorDocument::editsGivenUp, this, &RecoveryKeeper::Settled);
}

RecoveryKeeper::~RecoveryKeeper() = default;

QString RecoveryKeeper::FilePath() const
{
    return m_folder + QLatin1Char('/') + m_baseName + QStringLiteral(".recovery");
}

void RecoveryKeeper::Edited()
{
    // The first edit since the file was read or saved: the file is still as it was then.
    if (!m_edited && m_document.Path())
        m_disk = StampOf(QStringToUtf8(*m_document.Path()));
    m_edited = true;
    m_timer.start();
}

void RecoveryKeeper::Settled()
{
    m_timer.stop();
    m_edited = false;
    m_disk.reset();
    Remove();
}

void RecoveryKeeper::KeepNow()
{
    m_timer.stop();
    if (m_document.IsModified() && m_document.IsOpen())
        Write();
    else
        Remove();
}

void RecoveryKeeper::Wait() { m_writer.Wait(); }

void RecoveryKeeper::Write()
{
    if (!m_lock) {
        QDir().mkpath(m_folder);
        auto lock = std::make_unique<QLockFile>(
            m_folder + QLatin1Char('/') + m_baseName + QStringLiteral(".lock"));
        // Only a process that is gone leaves a lock that others may take; its age says nothing.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0) && IsFormerOwnLock(*lock)) {
            lock->removeStaleLockFile();
            lock->tryLock(0);
        }
        if (!lock->isLocked()) {
            ReportFailure(EditorText::tr("cannot make a lock file in %1").arg(m_folder));
            return;
        }
        m_lock = std::move(lock);
    }
    RecoveryInfo info;
    info.ProcessId = QCoreApplication::applicationPid();
    info.WrittenAt = QDateTime::currentSecsSinceEpoch();
    info.FileName = QStringToUtf8(m_document.CurrentFileName());
    info.TypeSection = m_document.Contents().CurrentType.section;
    info.Disk = m_disk;
    std::string content = RecoveryContent(info, m_document.Contents(), m_document.Saved());
    m_written = true;
    m_writer.Submit(
        [this, path = QStringToUtf8(FilePath()), content = std::move(content)]() mutable {
            try {
                WriteRecoveryFile(path, std::move(content));
            } catch (const std::exception &error) {
                const QString reason = Utf8ToQString(error.what());
                QMetaObject::invokeMethod(
                    this, [this, reason] { ReportFailure(reason); }, Qt::QueuedConnection);
            }
        });
}

void RecoveryKeeper::Remove()
{
    if (!m_written)
        return;
    m_written = false;
    m_writer.Submit([path = QStringToUtf8(FilePath())] {
        std::error_code error;
        std::filesystem::remove(path, error);
    });
}

// Told once a run: the user keeps working, only without the safety net. Not during a drag, which
// holds the input the message would wait for: once it has ended.
void RecoveryKeeper::ReportFailure(const QString &reason)
{
    if (m_failureReported)
        return;
    if (const QDrag *drag = RunningDrag()) {
        connect(
            drag, &QObject::destroyed, this, [this, reason] { ReportFailure(reason); },
            Qt::QueuedConnection);
        return;
    }
    m_failureReported = true;
    m_prompts.Ask(EditorText::tr("Recovery"),
        EditorText::tr("Unsaved changes cannot be kept for recovery."), PromptIcon::Exclamation,
        PromptButtons::Ok, reason);
}

QString LockHostName()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

QString RecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/recovery");
}

} // namespace quorvane
