#include "recovery/recovery_offer.h"

#include "catalogue/catalogue.h"
#include "document/document_error.h"
#include "document/edt_reader.h"
#include "document/recovery_file.h"
#include "mainwindow/commands.h"
#include "mainwindow/session.h"
#include "recovery/recovery_keeper.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLockFile>

#include <filesystem>
#include <optional>
#include <string>

namespace quorvane {

namespace {

enum Choice { kRecover, kDiscard, kLater };

const QString kTitle = QStringLiteral("Recovery");

QString TimeText(std::int64_t seconds)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds), QLocale::ShortFormat);
}

void Tell(Session &session, const QString &text, const QString &detail = {})
{
    session.prompts.Ask(kTitle, text, PromptIcon::Exclamation, PromptButtons::Ok, detail);
}

// The lock beside a recovery file, which its editor holds while it runs.
QString LockOf(const QString &recoveryPath)
{
    return recoveryPath.chopped(QStringLiteral("recovery").size()) + QStringLiteral("lock");
}

// A file of this process's number before it wrote any is a former process's whose number came
// round again; under another name it is offered like the rest and never overwritten.
void MoveFormerOwnFile(const RecoveryKeeper &keeper)
{
    if (QFile::exists(keeper.FilePath()))
        QFile::rename(keeper.FilePath(),
            keeper.Folder() + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid())
                + QLatin1Char('-') + QString::number(QDateTime::currentMSecsSinceEpoch())
                + QStringLiteral(".recovery"));
}

int TypeIndexOf(const Catalogue &catalogue, const std::string &section)
{
    for (int entry = 1; entry <= catalogue.FileTypeCount(); ++entry)
        if (catalogue.FileTypes[static_cast<size_t>(entry)].section == section)
            return entry;
    return 0;
}

// The document the texts go back into: the file as it is now, or a new document of the type when
// there is no file to read.
struct RecoveryBase
{
    std::optional<Document> document;
    bool readFromFile = false;
    bool changedOnDisk = false;
};

RecoveryBase ReadBase(Session &session, const RecoveryRecord &record, int type)
{
    RecoveryBase base;
    const RecoveryInfo &info = record.info;
    // Read in the set the texts were kept in.
    FileType kept = session.catalogue.FileTypes[static_cast<size_t>(type)];
    kept.charset = info.charset;
    if (Utf8ToQString(info.fileName) != UntitledName()) {
        try {
            base.document = ReadEdtFile(info.fileName, kept);
            base.readFromFile = true;
            base.changedOnDisk = StampOf(info.fileName) != info.disk
                || Digest(base.document->Tail) != info.tailDigest;
        } catch (const DocumentError &) {
            // Gone or unreadable: the texts go into a new document under the file's name.
            base.changedOnDisk = true;
        }
    }
    if (!base.document)
        base.document = SetUpDocument(kept);
    return base;
}

// Puts the kept texts back in place; false, with the reason told, when they cannot be, and the
// recovery file is then kept for a later start.
bool Recover(Session &session, RecoveryKeeper &keeper, const RecoveryRecord &record)
{
    const QString name = Utf8ToQString(record.info.fileName);
    const int type = TypeIndexOf(session.catalogue, record.info.typeSection);
    const QString kept = QStringLiteral(" The unsaved changes are kept for a later start.");
    if (type == 0) {
        Tell(session,
            QStringLiteral("The file type of ") + name
                + QStringLiteral(" is no longer in types.ini.") + kept);
        return false;
    }
    RecoveryBase base;
    try {
        base = ReadBase(session, record, type);
    } catch (const DocumentError &error) {
        Tell(session, ToQString(error.Text()) + kept);
        return false;
    }
    if (!ApplyRecoveredTexts(record, *base.document)) {
        Tell(session,
            QStringLiteral("The unsaved changes to ") + name
                + QStringLiteral(" no longer fit its file type.") + kept);
        return false;
    }
    if (!session.currentFileName.isEmpty() && !CloseDocument(session))
        return false;
    PutDocument(session, name, std::move(*base.document), base.readFromFile);
    session.SetChanged(true);
    // Kept again under this process before the former file goes.
    keeper.KeepNow();
    keeper.Wait();
    if (base.changedOnDisk)
        Tell(session,
            name + QStringLiteral(" has changed on disk since ") + TimeText(record.info.writtenAt)
                + QStringLiteral(". The recovered texts are shown; the file is left as it is "
                                 "until you save."));
    return true;
}

// True when a document was recovered from the file.
bool Offer(Session &session, RecoveryKeeper &keeper, const QString &path)
{
    RecoveryRecord record;
    try {
        record = ReadRecoveryFile(QStringToUtf8(path));
    } catch (const RecoveryDamaged &damage) {
        SetAsideRecoveryFile(QStringToUtf8(path));
        Tell(session,
            QStringLiteral("The recovery file ") + path
                + QStringLiteral(" is damaged and has been set aside."),
            Utf8ToQString(damage.what()));
        return false;
    }
    const QString question = QStringLiteral("Recover unsaved changes to ")
        + Utf8ToQString(record.info.fileName) + QStringLiteral(" from ")
        + TimeText(record.info.writtenAt) + QLatin1Char('?');
    const int choice = session.prompts.Choose(kTitle, question, PromptIcon::Exclamation,
        { QStringLiteral("Recover"), QStringLiteral("Discard"), QStringLiteral("Later") }, kLater);
    const bool recovered = choice == kRecover && Recover(session, keeper, record);
    if (recovered || choice == kDiscard)
        QFile::remove(path);
    return recovered;
}

} // namespace

void OfferRecovery(Session &session, RecoveryKeeper &keeper)
{
    MoveFormerOwnFile(keeper);
    const QDir folder(keeper.Folder());
    for (const QString &name :
        folder.entryList({ QStringLiteral("*.recovery") }, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        QLockFile lock(LockOf(path));
        lock.setStaleLockTime(0);
        // Its editor still runs.
        if (!lock.tryLock(0))
            continue;
        if (Offer(session, keeper, path))
            return;
    }
}

} // namespace quorvane
