#include "recovery/recovery_offer.h"

#include "catalogue/catalogue.h"
#include "document/document_error.h"
#include "document/edt_reader.h"
#include "document/recovery_file.h"
#include "editing/editor_document.h"
#include "recovery/recovery_keeper.h"
#include "support/editor_text.h"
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

QString Title() { return EditorText::tr("Recovery"); }

QString TimeText(std::int64_t seconds)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds), QLocale::ShortFormat);
}

void Tell(const RecoveryTarget &target, const QString &text, const QString &detail = {})
{
    target.prompts.Ask(Title(), text, PromptIcon::Exclamation, PromptButtons::Ok, detail);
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
        if (catalogue.Type(entry).section == section)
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

RecoveryBase ReadBase(const RecoveryTarget &target, const RecoveryRecord &record, int type)
{
    RecoveryBase base;
    const RecoveryInfo &info = record.info;
    // Read in the set the texts were kept in.
    FileType kept = target.catalogue.Type(type);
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
bool Recover(const RecoveryTarget &target, RecoveryKeeper &keeper, const RecoveryRecord &record)
{
    const QString name = Utf8ToQString(record.info.fileName);
    const int type = TypeIndexOf(target.catalogue, record.info.typeSection);
    const QString kept = EditorText::tr(" The unsaved changes are kept for a later start.");
    if (type == 0) {
        Tell(target,
            EditorText::tr("The file type of ") + name
                + EditorText::tr(" is no longer in types.ini.") + kept);
        return false;
    }
    RecoveryBase base;
    try {
        base = ReadBase(target, record, type);
    } catch (const DocumentError &error) {
        Tell(target, CodePageToQString(error.Text()) + kept);
        return false;
    }
    if (!ApplyRecoveredTexts(record, *base.document)) {
        Tell(target,
            EditorText::tr("The unsaved changes to ") + name
                + EditorText::tr(" no longer fit its file type.") + kept);
        return false;
    }
    if (target.document.IsOpen() && !target.closeDocument())
        return false;
    std::optional<QString> path;
    if (name != UntitledName())
        path = name;
    target.document.Open(std::move(*base.document), path, base.readFromFile);
    target.document.MarkModified();
    // Kept again under this process before the former file goes.
    keeper.KeepNow();
    keeper.Wait();
    if (base.changedOnDisk)
        Tell(target,
            name + EditorText::tr(" has changed on disk since ") + TimeText(record.info.writtenAt)
                + EditorText::tr(". The recovered texts are shown; the file is left as it is "
                                 "until you save."));
    return true;
}

// True when a document was recovered from the file.
bool Offer(const RecoveryTarget &target, RecoveryKeeper &keeper, const QString &path)
{
    RecoveryRecord record;
    try {
        record = ReadRecoveryFile(QStringToUtf8(path));
    } catch (const RecoveryDamaged &damage) {
        SetAsideRecoveryFile(QStringToUtf8(path));
        Tell(target,
            EditorText::tr("The recovery file ") + path
                + EditorText::tr(" is damaged and has been set aside."),
            Utf8ToQString(damage.what()));
        return false;
    }
    const QString question = EditorText::tr("Recover unsaved changes to ")
        + Utf8ToQString(record.info.fileName) + EditorText::tr(" from ")
        + TimeText(record.info.writtenAt) + QLatin1Char('?');
    const int choice = target.prompts.Choose(Title(), question, PromptIcon::Exclamation,
        { EditorText::tr("Recover"), EditorText::tr("Discard"), EditorText::tr("Later") }, kLater);
    const bool recovered = choice == kRecover && Recover(target, keeper, record);
    if (recovered || choice == kDiscard)
        QFile::remove(path);
    return recovered;
}

} // namespace

void OfferRecovery(const RecoveryTarget &target, RecoveryKeeper &keeper)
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
        if (Offer(target, keeper, path))
            return;
    }
}

} // namespace quorvane
