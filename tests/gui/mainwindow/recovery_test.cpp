// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery in one process: when the unsaved texts are kept and removed, and what the next start
// offers for a recovery file whose editor is gone.

#include "editor_fixture.h"

#include "app/startup.h"
#include "document/recovery_file.h"
#include "editing/editor_document.h"
#include "files/data_folders.h"
#include "mainwindow/commands.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_offer.h"
#include "support/edt_builder.h"
#include "support/qt_code_page.h"
#include "support/scripted_prompts.h"
#include "support/shown_caption.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDrag>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <filesystem>
#include <tuple>
#include <utility>

using namespace quorvane;

namespace {

const std::vector<Item> kItems { { "Alpha", "First item" }, { "Beta", "Second item" },
    { "Gamma", "" } };

// A process number no system gives out: its recovery file belongs to an editor that is gone.
const QString kGoneEditor = QStringLiteral("4000000");

void Retype(QWidget &box, const QString &text)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
}

bool Exists(const QString &path) { return QFile::exists(path); }

} // namespace

class RecoveryTest : public EditorTest
{
    Q_OBJECT

private slots:
    void init()
    {
        EditorTest::init();
        m_items = Fixture().Folder().write("items.edt", ItemsFile(kItems));
    }

    void writtenAPauseAfterTheLastEditAndRemovedBySaving()
    {
        Fixture().OpenDocument(m_items);
        QVERIFY(!Exists(Keeper().FilePath()));
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        Fixture().List()->setCurrentRow(1);
        Retype(*Fixture().MultiLineBox(2), QStringLiteral("Changed"));
        QTRY_VERIFY_WITH_TIMEOUT(
            Exists(Keeper().FilePath()), 3 * RecoveryKeeper::kDelayMilliseconds);
        Keeper().Wait();
        const RecoveryRecord kept = ReadRecoveryFile(QStringToUtf8(Keeper().FilePath()));
        QCOMPARE(kept.Info.FileName, m_items);
        QCOMPARE(kept.Info.TypeSection, std::string("[Items]"));
        QCOMPARE(kept.Info.ProcessId, QCoreApplication::applicationPid());
        QVERIFY(kept.Info.Disk.has_value());
        // The changed texts only, with where they are.
        QCOMPARE(kept.Texts.size(), 2U);
        QCOMPARE(std::tuple(kept.Texts[0].Record, kept.Texts[0].Field, kept.Texts[0].Text),
            std::tuple(1, 1, std::u16string(u"Omega")));
        QCOMPARE(std::tuple(kept.Texts[1].Record, kept.Texts[1].Field, kept.Texts[1].Text),
            std::tuple(2, 2, std::u16string(u"Changed")));

        Fixture().Action("mnusave")->trigger();
        Keeper().Wait();
        QVERIFY(!Exists(Keeper().FilePath()));
    }

    // Every question is a moment the session may end: the texts are on disk before it shows.
    void keptBeforeEveryQuestionAndRemovedWhenGivenUp()
    {
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        QVERIFY(!Exists(Keeper().FilePath()));
        Fixture().ExpectSaveQuestion(PromptAnswer::Cancel);
        Fixture().Action("mnuclose")->trigger();
        Keeper().Wait();
        QVERIFY(Exists(Keeper().FilePath()));
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action("mnuclose")->trigger();
        Keeper().Wait();
        QVERIFY(!Exists(Keeper().FilePath()));
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(kItems));
    }

    void recoverOpensTheFileWithTheKeptTexts()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        ExpectOffer(gone, PathOf(m_items), 0);
        Fixture().Editor().OfferRecovery();
        QVERIFY(Fixture().EditedDocument().IsModified());
        QCOMPARE(ShownCaption(Fixture().Editor()),
            QStringLiteral("Quorvane - ") + PathOf(m_items) + QStringLiteral("*"));
        QCOMPARE(Fixture().List()->count(), 4); // with the empty row of a file
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Omega"));
        QCOMPARE(Fixture().MultiLineBox(2)->toPlainText(), QStringLiteral("two\nlines"));
        QVERIFY(!Exists(gone));
        Keeper().Wait();
        QVERIFY(Exists(Keeper().FilePath()));
        // Recovered, not saved: the file is as it was until the user saves.
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(kItems));
        SaveRecoveredOnto(kItems);
    }

    // The edits go onto the file as it is now: what changed on disk since stays where the user
    // did not edit, and a field edited on both sides keeps the user's text and is named.
    void onlyTheEditsGoOntoAFileChangedSince()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        const std::vector<Item> changed { { "Other", "Second text" }, { "Beta", "by someone else" },
            { "Gamma", "" } };
        Fixture().Folder().write("items.edt", ItemsFile(changed));
        ExpectOffer(gone, PathOf(m_items), 0);
        Fixture().Prompts().ExpectAsk(QStringLiteral("Recovery"),
            PathOf(m_items) + QStringLiteral(" has changed on disk since ") + TimeOf(gone)
                + QStringLiteral(" in fields that have unsaved changes too, in record 0. The "
                                 "recovered texts are shown there; the file is left as it is "
                                 "until you save."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        Fixture().Editor().OfferRecovery();
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Omega"));
        QVERIFY(Fixture().EditedDocument().IsModified());
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(changed));
        // The conflict is named where the record is shown as changed.
        QCOMPARE(Fixture().List()->item(0)->toolTip(),
            QStringLiteral("Changed on disk too: the recovered texts are kept."));
        QVERIFY(Fixture().List()->item(1)->toolTip().isEmpty());
        QListWidget &list = *Fixture().List();
        const QPoint row(4, list.visualItemRect(list.item(0)).center().y());
        QHelpEvent tip(QEvent::ToolTip, row, list.viewport()->mapToGlobal(row));
        QApplication::sendEvent(list.viewport(), &tip);
        QCOMPARE(QToolTip::text(), list.item(0)->toolTip());
        QToolTip::hideText();
        Fixture().Action("mnuchanges")->trigger();
        auto *changes = Fixture().Editor().findChild<QTreeWidget *>(QStringLiteral("ChangesList"));
        QCOMPARE(changes->topLevelItemCount(), 1);
        QCOMPARE(changes->topLevelItem(0)->text(0), QStringLiteral("0. Omega"));
        QCOMPARE(changes->topLevelItem(0)->text(2),
            QStringLiteral("Changed on disk too: the recovered texts are kept."));
        SaveRecoveredOnto(changed);
    }

    // A file named on the command line does not silently take the recovered document's place: the
    // user chooses, and only a No to the save question the user's choice caused gives the
    // recovered texts up.
    void aFileNamedAtStartAsksBeforeItReplacesTheRecovered()
    {
        QVERIFY(QDir().mkpath(PathOf(Fixture().Folder().file("other"))));
        const std::string other = Fixture().Folder().write("other/items.edt", ItemsFile(kItems));
        for (const PromptAnswer save : { PromptAnswer::Cancel, PromptAnswer::No }) {
            const QString gone = LeaveRecoveryOf(m_items);
            ExpectOffer(gone, PathOf(m_items), 0);
            QVERIFY(Fixture().Editor().OfferRecovery());
            for (const int answer : { 1, 0 }) {
                Fixture().Prompts().ExpectChoose(QStringLiteral("Recovery"),
                    QStringLiteral("Open items.edt in place of the recovered document?"),
                    PromptIcon::Exclamation,
                    { QStringLiteral("Open items.edt"),
                        QStringLiteral("Keep the recovered document") },
                    answer);
                if (answer == 0)
                    Fixture().ExpectSaveQuestion(save);
                Session &session = Fixture().CurrentSession();
                if (ChooseFileOverRecovered(session.Prompts, PathOf(other)))
                    OpenDocumentFile(session, PathOf(other));
                Keeper().Wait();
                const bool kept = answer == 1 || save == PromptAnswer::Cancel;
                QCOMPARE(Fixture().EditedDocument().CurrentFileName(),
                    kept ? PathOf(m_items) : PathOf(other));
                QCOMPARE(Exists(Keeper().FilePath()), kept);
            }
            if (save == PromptAnswer::Cancel) {
                Fixture().ExpectSaveQuestion(PromptAnswer::No);
                Fixture().Action("mnuclose")->trigger();
            }
        }
    }

    // The program's own start, `quorvane OTHER` after a crash: once Recover has put the edits
    // back, OTHER asks before it takes their place, and Keep leaves the recovered document.
    void theProgramsStartAsksBeforeTheCommandLineFile()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        QVERIFY(QDir().mkpath(PathOf(Fixture().Folder().file("other"))));
        const std::string other = Fixture().Folder().write("other/items.edt", ItemsFile(kItems));
        ScriptedPrompts prompts;
        prompts.ExpectChoose(QStringLiteral("Recovery"),
            QStringLiteral("Recover unsaved changes to ") + PathOf(m_items)
                + QStringLiteral(" from ") + TimeOf(gone) + QLatin1Char('?'),
            PromptIcon::Exclamation,
            { QStringLiteral("Recover"), QStringLiteral("Discard"), QStringLiteral("Later") }, 0);
        prompts.ExpectChoose(QStringLiteral("Recovery"),
            QStringLiteral("Open items.edt in place of the recovered document?"),
            PromptIcon::Exclamation,
            { QStringLiteral("Open items.edt"), QStringLiteral("Keep the recovered document") }, 1);
        QString caption;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (prompts.Calls().size() < 2)
                return;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *editor = qobject_cast<MainWindow *>(window);
                if (editor && editor != &Fixture().Editor())
                    caption = ShownCaption(*editor);
            }
            QCoreApplication::exit(0);
        });
        watch.start(10);
        QCOMPARE(
            RunEditor(*qApp, DataFolders { { Fixture().Folder().path() } }, PathOf(other), prompts),
            0);
        QVERIFY(prompts.VerifyAllConsumed());
        QCOMPARE(caption, QStringLiteral("Quorvane - ") + PathOf(m_items) + QLatin1Char('*'));
    }

    // After a recovery the user sees what is about to be saved: the recovered records are bold
    // and listed in Changes made, and Undo takes them back to the file's texts, a record a step.
    void recoveredRecordsAreMarkedAndUndoneARecordAStep()
    {
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        Fixture().List()->setCurrentRow(2);
        Retype(*Fixture().MultiLineBox(2), QStringLiteral("Third item"));
        const QString gone = KeptAsGone();
        ExpectOffer(gone, PathOf(m_items), 0);
        Fixture().Editor().OfferRecovery();
        QListWidget &list = *Fixture().List();
        QVERIFY(list.item(0)->font().bold());
        QVERIFY(!list.item(1)->font().bold());
        QVERIFY(list.item(2)->font().bold());
        QVERIFY(list.item(0)->toolTip().isEmpty());
        const EditorDocument &document = Fixture().EditedDocument();
        QCOMPARE(document.Saved().ChangedRecords(document.Contents()), std::vector<int>({ 1, 3 }));
        QAction &undo = *Fixture().Action("mnuundo");
        QVERIFY(undo.isEnabled());
        QCOMPARE(undo.text(), QStringLiteral("Undo Recover"));
        undo.trigger();
        QVERIFY(!list.item(2)->font().bold());
        QVERIFY(list.item(0)->font().bold());
        QVERIFY(Fixture().EditedDocument().IsModified());
        undo.trigger();
        QVERIFY(!list.item(0)->font().bold());
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Alpha"));
        QVERIFY(!Fixture().EditedDocument().IsModified());
        QVERIFY(!undo.isEnabled());
        Fixture().Action("mnuredo")->trigger();
        QVERIFY(Fixture().EditedDocument().IsModified());
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action("mnuclose")->trigger();
    }

    void aNewDocumentComesBackAsANewDocumentOfItsType()
    {
        Fixture().NewDocument(3);
        Retype(*Fixture().MultiLineBox(3), QStringLiteral("unsaved"));
        const QString gone = KeptAsGone();
        ExpectOffer(gone, QStringLiteral("Untitled"), 0);
        Fixture().Editor().OfferRecovery();
        QCOMPARE(ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane - Untitled*"));
        QCOMPARE(Fixture().List()->count(), 2);
        QCOMPARE(Fixture().MultiLineBox(3)->toPlainText(), QStringLiteral("unsaved"));
        QVERIFY(Fixture().EditedDocument().IsModified());
    }

    void discardRemovesLaterKeeps()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        ExpectOffer(gone, PathOf(m_items), 2);
        Fixture().Editor().OfferRecovery();
        QVERIFY(Exists(gone));
        QVERIFY(Fixture().EditedDocument().CurrentFileName().isEmpty());
        ExpectOffer(gone, PathOf(m_items), 1);
        Fixture().Editor().OfferRecovery();
        QVERIFY(!Exists(gone));
        QVERIFY(Fixture().EditedDocument().CurrentFileName().isEmpty());
        // Nothing left to offer.
        Fixture().Editor().OfferRecovery();
    }

    void aRunningEditorsFileIsNotOffered()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        QLockFile running(
            Keeper().Folder() + QLatin1Char('/') + kGoneEditor + QStringLiteral(".lock"));
        QVERIFY(running.tryLock(0));
        Fixture().Editor().OfferRecovery();
        QVERIFY(Exists(gone));
    }

    // A killed editor leaves its lock; the next start removes those of editors that are gone,
    // and a lock of this process's own number is a former process's.
    void staleLocksAreRemoved()
    {
        QVERIFY(QDir().mkpath(Keeper().Folder()));
        const QString gone = Keeper().Folder() + QStringLiteral("/4000001.lock");
        const QString own = Keeper().FilePath().chopped(QStringLiteral("recovery").size())
            + QStringLiteral("lock");
        for (const auto &[path, pid] :
            { std::pair(gone, qint64(4000001)), { own, QCoreApplication::applicationPid() } }) {
            QFile lock(path);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8()
                + '\n' + LockHostName().toUtf8() + '\n');
        }
        QLockFile running(Keeper().Folder() + QStringLiteral("/4000002.lock"));
        QVERIFY(running.tryLock(0));
        Fixture().Editor().OfferRecovery();
        QVERIFY(!Exists(gone));
        QVERIFY(Exists(running.fileName()));

        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        Keeper().KeepNow();
        Keeper().Wait();
        QVERIFY(Exists(Keeper().FilePath()));
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action("mnuclose")->trigger();
    }

    void aDamagedFileIsReportedAndSetAside()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        QFile file(gone);
        QVERIFY(file.resize(file.size() - 3));
        Fixture().Prompts().ExpectAsk(QStringLiteral("Recovery"),
            QStringLiteral("The recovery file ") + gone
                + QStringLiteral(" is damaged and has been set aside."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        Fixture().Editor().OfferRecovery();
        QVERIFY(!Exists(gone));
        QVERIFY(Exists(gone + QStringLiteral(".damaged")));
        QVERIFY(Fixture().EditedDocument().CurrentFileName().isEmpty());
    }

    void aFolderThatCannotBeWrittenIsToldOnce()
    {
        BlockRecoveryFolder();
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        Fixture().Prompts().ExpectAsk(QStringLiteral("Recovery"),
            QStringLiteral("Unsaved changes cannot be kept for recovery."), PromptIcon::Exclamation,
            PromptButtons::Ok, PromptAnswer::Ok);
        Keeper().KeepNow();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
        Keeper().KeepNow();
        QVERIFY(Fixture().EditedDocument().IsModified());
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action("mnuclose")->trigger();
    }

    // The message waits for the end of a drag, which holds the input it would wait for. A drag
    // runs while its object lives (the offscreen platform ends each at once).
    void aFailureDuringADragIsToldWhenTheDragEnds()
    {
        BlockRecoveryFolder();
        Fixture().OpenDocument(m_items);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        auto *drag = new QDrag(Fixture().SingleLineBox(1));
        const qsizetype before = Fixture().Prompts().Calls().size();
        Keeper().KeepNow();
        QCoreApplication::processEvents();
        QCOMPARE(Fixture().Prompts().Calls().size(), before);
        Fixture().Prompts().ExpectAsk(QStringLiteral("Recovery"),
            QStringLiteral("Unsaved changes cannot be kept for recovery."), PromptIcon::Exclamation,
            PromptButtons::Ok, PromptAnswer::Ok);
        delete drag;
        QTRY_COMPARE(Fixture().Prompts().Calls().size(), before + 1);
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action("mnuclose")->trigger();
    }

private:
    RecoveryKeeper &Keeper() { return Fixture().Editor().Recovery(); }

    // A file where the recovery folder would be: nothing can be kept.
    void BlockRecoveryFolder()
    {
        QVERIFY(QDir().mkpath(QFileInfo(Keeper().Folder()).path()));
        QFile blocker(Keeper().Folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
    }

    // Moves this editor's recovery file to the name of an editor that is gone; the edits are then
    // given up here, as after a crash.
    QString KeptAsGone()
    {
        Keeper().KeepNow();
        Keeper().Wait();
        const QString gone
            = Keeper().Folder() + QLatin1Char('/') + kGoneEditor + QStringLiteral(".recovery");
        if (!QFile::copy(Keeper().FilePath(), gone))
            QTest::qFail("cannot copy the recovery file", __FILE__, __LINE__);
        Fixture().ExpectSaveQuestion(PromptAnswer::No);
        Fixture().Action("mnuclose")->trigger();
        Keeper().Wait();
        return gone;
    }

    // Edits of the first record of the file, left by an editor that is gone.
    QString LeaveRecoveryOf(const std::string &path)
    {
        Fixture().OpenDocument(path);
        Retype(*Fixture().SingleLineBox(1), QStringLiteral("Omega"));
        auto &box = *Fixture().MultiLineBox(2);
        Retype(box, QStringLiteral("two"));
        QTest::keyClick(&box, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(&box, QStringLiteral("lines"));
        return KeptAsGone();
    }

    // Saves the edits LeaveRecoveryOf made, with a space for their line break, and checks that the
    // file then holds file with them in its first record.
    void SaveRecoveredOnto(std::vector<Item> file)
    {
        Fixture().Prompts().ExpectAsk(QStringLiteral("Enter used - convert to space?"),
            QStringLiteral("No LF (ASCII 10) supported by Jagged Alliance 2. Press Yes to convert "
                           "to space (ASCII 32). Press No to write anyway."),
            PromptIcon::Exclamation, PromptButtons::YesNo, PromptAnswer::Yes);
        Fixture().Action("mnusave")->trigger();
        file[0] = { "Omega", "two lines" };
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(file));
    }

    static QString TimeOf(const QString &recovery)
    {
        return QLocale().toString(
            QDateTime::fromSecsSinceEpoch(ReadRecoveryFile(QStringToUtf8(recovery)).Info.WrittenAt),
            QLocale::ShortFormat);
    }

    void ExpectOffer(const QString &recovery, const QString &name, int answer)
    {
        Fixture().Prompts().ExpectChoose(QStringLiteral("Recovery"),
            QStringLiteral("Recover unsaved changes to ") + name + QStringLiteral(" from ")
                + TimeOf(recovery) + QLatin1Char('?'),
            PromptIcon::Exclamation,
            { QStringLiteral("Recover"), QStringLiteral("Discard"), QStringLiteral("Later") },
            answer);
    }

    std::string m_items;
};

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
