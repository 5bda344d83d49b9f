// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recovery_offer.h"

#include "catalogue/catalogue.h"
#include "document/document_error.h"
#include "document/edt_reader.h"
#include "document/recovery_file.h"
#include "document/recovery_merge.h"
#include "editing/editor_document.h"
#include "recovery/recovery_keeper.h"
#include "support/core_text.h"
#include "support/editor_text.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QStringList>

#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    target.Prompts.Ask(Title(), text, PromptIcon::Exclamation, PromptButtons::Ok, detail);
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

// The locks of editors that are gone, which a kill leaves behind: taking one and letting it go
// removes it. A running editor's lock cannot be taken.
void RemoveStaleLocks(const QDir &folder)
{
    for (const QString &name : folder.entryList({ QStringLiteral("*.lock") }, QDir::Files)) {
        QLockFile lock(folder.filePath(name));
        lock.setStaleLockTime(0);
        lock.tryLock(0);
    }
}

int TypeIndexOf(const Catalogue &catalogue, const std::string &section)
{
    for (int entry = 1; entry <= catalogue.FileTypeCount(); ++entry)
        if (catalogue.Type(entry).section == section)
            return entry;
    return 0;
}

// The file the texts go back onto, as it is now, or a new document of the type when there is no
// file to read.
struct RecoveryBase
{
    std::optional<quorvane::Document> Document;
    std::shared_ptr<const std::string> Bytes;
    std::optional<FileStamp> Stamp;
    bool ReadFromFile = false;
    // The document had a file, which cannot be read now.
    bool FileLost = false;
};

RecoveryBase ReadBase(const RecoveryTarget &target, const RecoveryRecord &record, int type)
{
    RecoveryBase base;
    const RecoveryInfo &info = record.Info;
    // Read in the set the texts were kept in.
    FileType kept = target.Catalogue.Type(type);
    kept.Charset = info.Charset;
    if (Utf8ToQString(info.FileName) != UntitledName()) {
        try {
            base.Stamp = StampOf(info.FileName);
            base.Bytes = std::make_shared<const std::string>(ReadEdtFileBytes(info.FileName));
            base.Document = ReadEdtBytes(base.Bytes, kept);
            base.ReadFromFile = true;
        } catch (const DocumentError &) {
            // Gone or unreadable: the texts go into a new document under the file's name.
            base.FileLost = true;
        }
    }
    if (!base.Document)
        base.Document = SetUpDocument(kept);
    return base;
}

// The records the edits put back in conflict with the file, each once, by their list numbers.
QStringList ConflictingRecords(const Document &document, const std::vector<RecoveredEdit> &edits)
{
    QStringList numbers;
    for (const RecoveredEdit &edit : edits) {
        const QString number = CodePageToQString(RecordNumber(document, edit.Record));
        if (edit.Conflict && !numbers.contains(number))
            numbers.append(number);
    }
    return numbers;
}

// Says what the user should know of the file the edits went onto.
void TellAboutFile(const RecoveryTarget &target, const RecoveryRecord &record,
    const RecoveryBase &base, const std::vector<RecoveredEdit> &edits)
{
    const QString name = Utf8ToQString(record.Info.FileName);
    if (base.FileLost) {
        Tell(target,
            EditorText::tr("%1 cannot be read now. Only the unsaved changes are recovered, into a "
                           "new document under its name.")
                .arg(name));
        return;
    }
    const QStringList conflicts = ConflictingRecords(*base.Document, edits);
    if (!conflicts.isEmpty())
        Tell(target,
            (conflicts.size() == 1
                    ? EditorText::tr("%1 has changed on disk since %2 in fields that have unsaved "
                                     "changes too, in record %3. The recovered texts are shown "
                                     "there; the file is left as it is until you save.")
                    : EditorText::tr("%1 has changed on disk since %2 in fields that have unsaved "
                                     "changes too, in records %3. The recovered texts are shown "
                                     "there; the file is left as it is until you save."))
                .arg(name, TimeText(record.Info.WrittenAt), conflicts.join(QStringLiteral(", "))));
}

// The edits as steps of the history, one a record, so that Undo takes a record back to the file's
// texts; the fields changed on disk too are marked.
void PutBack(EditorDocument &document, const std::vector<RecoveredEdit> &edits)
{
    for (const RecoveredEdit &edit : edits)
        if (edit.Conflict)
            document.MarkConflict(edit.Field, edit.Record);
    std::vector<TextChange> record;
    for (auto edit = edits.begin(); edit != edits.end(); ++edit) {
        record.push_back({ edit->Field, edit->Record, edit->Before, edit->After });
        if (std::next(edit) == edits.end() || std::next(edit)->Record != edit->Record)
            document.ChangeTexts(EditorText::tr("Recover"), std::exchange(record, {}));
    }
}

// Puts the kept edits back onto the file as it is now; false, with the reason told, when they
// cannot be, and the recovery file is then kept for a later start.
bool Recover(const RecoveryTarget &target, RecoveryKeeper &keeper, const RecoveryRecord &record)
{
    const QString name = Utf8ToQString(record.Info.FileName);
    const int type = TypeIndexOf(target.Catalogue, record.Info.TypeSection);
    const QString kept = EditorText::tr("%1 The unsaved changes are kept for a later start.");
    if (type == 0) {
        Tell(target,
            kept.arg(EditorText::tr("The file type of %1 is no longer in types.ini.").arg(name)));
        return false;
    }
    RecoveryBase base;
    try {
        base = ReadBase(target, record, type);
    } catch (const DocumentError &error) {
        Tell(target, kept.arg(ErrorText(error)));
        return false;
    }
    const std::optional<std::vector<RecoveredEdit>> edits
        = MergeRecoveredEdits(record, *base.Document,
            base.ReadFromFile ? std::optional<FileNow>(FileNow { *base.Bytes, base.Stamp })
                              : std::nullopt);
    if (!edits) {
        Tell(target,
            kept.arg(EditorText::tr("The unsaved changes to %1 no longer fit its file type.")
                         .arg(name)));
        return false;
    }
    if (target.Document.IsOpen() && !target.CloseDocument())
        return false;
    std::optional<QString> path;
    if (name != UntitledName())
        path = name;
    target.Document.Open(*base.Document, path, base.ReadFromFile);
    PutBack(target.Document, *edits);
    // Kept again under this process before the former file goes.
    keeper.KeepNow();
    keeper.Wait();
    TellAboutFile(target, record, base, *edits);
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
            EditorText::tr("The recovery file %1 is damaged and has been set aside.").arg(path),
            Utf8ToQString(damage.what()));
        return false;
    }
    const QString question
        = EditorText::tr("Recover unsaved changes to %1 from %2?")
              .arg(Utf8ToQString(record.Info.FileName), TimeText(record.Info.WrittenAt));
    const int choice = target.Prompts.Choose(Title(), question, PromptIcon::Exclamation,
        { EditorText::tr("Recover"), EditorText::tr("Discard"), EditorText::tr("Later") }, kLater);
    const bool recovered = choice == kRecover && Recover(target, keeper, record);
    if (recovered || choice == kDiscard)
        QFile::remove(path);
    return recovered;
}

} // namespace

bool OfferRecovery(const RecoveryTarget &target, RecoveryKeeper &keeper)
{
    MoveFormerOwnFile(keeper);
    const QDir folder(keeper.Folder());
    RemoveStaleLocks(folder);
    for (const QString &name :
        folder.entryList({ QStringLiteral("*.recovery") }, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        QLockFile lock(LockOf(path));
        lock.setStaleLockTime(0);
        // Its editor still runs.
        if (!lock.tryLock(0))
            continue;
        if (Offer(target, keeper, path))
            return true;
    }
    return false;
}

bool ChooseFileOverRecovered(Prompts &prompts, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return prompts.Choose(Title(),
               EditorText::tr("Open %1 in place of the recovered document?").arg(name),
               PromptIcon::Exclamation,
               { EditorText::tr("Open %1").arg(name),
                   EditorText::tr("Keep the recovered document") },
               1)
        == 0;
}

} // namespace quorvane
