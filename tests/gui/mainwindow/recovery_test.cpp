// Recovery in one process: when the unsaved texts are kept and removed, and what the next start
// offers for a recovery file whose editor is gone.

#include "editor_fixture.h"

#include "document/recovery_file.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_offer.h"
#include "support/edt_builder.h"
#include "support/qt_code_page.h"
#include "support/shown_caption.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>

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
        QCOMPARE(kept.info.fileName, m_items);
        QCOMPARE(kept.info.typeSection, std::string("[Items]"));
        QCOMPARE(kept.info.processId, QCoreApplication::applicationPid());
        QVERIFY(kept.info.disk.has_value());
        QCOMPARE(kept.texts,
            std::vector<std::u16string>(
                { u"Omega", u"First item", u"Beta", u"Changed", u"Gamma", u"" }));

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
        Fixture().Prompts().ExpectAsk(QStringLiteral("Enter used - convert to space?"),
            QStringLiteral("No LF (ASCII 10) supported by Jagged Alliance 2. Press Yes to convert "
                           "to space (ASCII 32). Press No to write anyway."),
            PromptIcon::Exclamation, PromptButtons::YesNo, PromptAnswer::Yes);
        Fixture().Action("mnusave")->trigger();
        std::vector<Item> saved = kItems;
        saved[0] = { "Omega", "two lines" };
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(saved));
    }

    void aFileChangedSinceIsSaidSoAndLeftAlone()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        const std::string changed
            = ItemsFile({ { "Other", "by someone else" }, { "", "" }, { "", "" } });
        Fixture().Folder().write("items.edt", changed);
        ExpectOffer(gone, PathOf(m_items), 0);
        Fixture().Prompts().ExpectAsk(QStringLiteral("Recovery"),
            PathOf(m_items) + QStringLiteral(" has changed on disk since ") + TimeOf(gone)
                + QStringLiteral(". The recovered texts are shown; the file is left as it is until "
                                 "you save."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        Fixture().Editor().OfferRecovery();
        QCOMPARE(Fixture().SingleLineBox(1)->text(), QStringLiteral("Omega"));
        QVERIFY(Fixture().EditedDocument().IsModified());
        QCOMPARE(ReadWholeFile(m_items), changed);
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
        QVERIFY(QDir().mkpath(QFileInfo(Keeper().Folder()).path()));
        QFile blocker(Keeper().Folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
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

private:
    RecoveryKeeper &Keeper() { return Fixture().Editor().Recovery(); }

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

    static QString TimeOf(const QString &recovery)
    {
        return QLocale().toString(
            QDateTime::fromSecsSinceEpoch(ReadRecoveryFile(QStringToUtf8(recovery)).info.writtenAt),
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
