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

class RecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<EditorFixture>();
        QVERIFY(m_fixture->Start());
        QVERIFY(m_fixture->Show());
        m_items = m_fixture->Folder().write("items.edt", ItemsFile(kItems));
    }

    void cleanup()
    {
        m_fixture->Prompts().VerifyAllConsumed();
        m_fixture.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void writtenAPauseAfterTheLastEditAndRemovedBySaving()
    {
        m_fixture->OpenDocument(m_items);
        QVERIFY(!Exists(Keeper().FilePath()));
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Omega"));
        m_fixture->List()->setCurrentRow(1);
        Retype(*m_fixture->MultiLineBox(2), QStringLiteral("Changed"));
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

        m_fixture->Action("mnusave")->trigger();
        Keeper().Wait();
        QVERIFY(!Exists(Keeper().FilePath()));
    }

    // Every question is a moment the session may end: the texts are on disk before it shows.
    void keptBeforeEveryQuestionAndRemovedWhenGivenUp()
    {
        m_fixture->OpenDocument(m_items);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Omega"));
        QVERIFY(!Exists(Keeper().FilePath()));
        m_fixture->ExpectSaveQuestion(PromptAnswer::Cancel);
        m_fixture->Action("mnuclose")->trigger();
        Keeper().Wait();
        QVERIFY(Exists(Keeper().FilePath()));
        m_fixture->ExpectSaveQuestion(PromptAnswer::No);
        m_fixture->Action("mnuclose")->trigger();
        Keeper().Wait();
        QVERIFY(!Exists(Keeper().FilePath()));
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(kItems));
    }

    void recoverOpensTheFileWithTheKeptTexts()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        ExpectOffer(gone, PathOf(m_items), 0);
        OfferRecovery(m_fixture->CurrentSession(), Keeper());
        QVERIFY(m_fixture->CurrentSession().Changed());
        QCOMPARE(ShownCaption(m_fixture->Editor()),
            QStringLiteral("Quorvane - ") + PathOf(m_items) + QStringLiteral("*"));
        QCOMPARE(m_fixture->List()->count(), 4); // with the empty row of a file
        QCOMPARE(m_fixture->SingleLineBox(1)->text(), QStringLiteral("Omega"));
        QCOMPARE(m_fixture->MultiLineBox(2)->toPlainText(), QStringLiteral("two\nlines"));
        QVERIFY(!Exists(gone));
        Keeper().Wait();
        QVERIFY(Exists(Keeper().FilePath()));
        // Recovered, not saved: the file is as it was until the user saves.
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(kItems));
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Enter used - convert to space?"),
            QStringLiteral("No LF (ASCII 10) supported by Jagged Alliance 2. Press Yes to convert "
                           "to space (ASCII 32). Press No to write anyway."),
            PromptIcon::Exclamation, PromptButtons::YesNo, PromptAnswer::Yes);
        m_fixture->Action("mnusave")->trigger();
        std::vector<Item> saved = kItems;
        saved[0] = { "Omega", "two lines" };
        QCOMPARE(ReadWholeFile(m_items), ItemsFile(saved));
    }

    void aFileChangedSinceIsSaidSoAndLeftAlone()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        const std::string changed
            = ItemsFile({ { "Other", "by someone else" }, { "", "" }, { "", "" } });
        m_fixture->Folder().write("items.edt", changed);
        ExpectOffer(gone, PathOf(m_items), 0);
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Recovery"),
            PathOf(m_items) + QStringLiteral(" has changed on disk since ") + TimeOf(gone)
                + QStringLiteral(". The recovered texts are shown; the file is left as it is until "
                                 "you save."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        OfferRecovery(m_fixture->CurrentSession(), Keeper());
        QCOMPARE(m_fixture->SingleLineBox(1)->text(), QStringLiteral("Omega"));
        QVERIFY(m_fixture->CurrentSession().Changed());
        QCOMPARE(ReadWholeFile(m_items), changed);
    }

    void aNewDocumentComesBackAsANewDocumentOfItsType()
    {
        m_fixture->NewDocument(3);
        Retype(*m_fixture->MultiLineBox(3), QStringLiteral("unsaved"));
        const QString gone = KeptAsGone();
        ExpectOffer(gone, QStringLiteral("Untitled"), 0);
        OfferRecovery(m_fixture->CurrentSession(), Keeper());
        QCOMPARE(ShownCaption(m_fixture->Editor()), QStringLiteral("Quorvane - Untitled*"));
        QCOMPARE(m_fixture->List()->count(), 2);
        QCOMPARE(m_fixture->MultiLineBox(3)->toPlainText(), QStringLiteral("unsaved"));
        QVERIFY(m_fixture->CurrentSession().Changed());
    }

    void discardRemovesLaterKeeps()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        ExpectOffer(gone, PathOf(m_items), 2);
        OfferRecovery(m_fixture->CurrentSession(), Keeper());
        QVERIFY(Exists(gone));
        QVERIFY(m_fixture->CurrentSession().currentFileName.isEmpty());
        ExpectOffer(gone, PathOf(m_items), 1);
        OfferRecovery(m_fixture->CurrentSession(), Keeper());
        QVERIFY(!Exists(gone));
        QVERIFY(m_fixture->CurrentSession().currentFileName.isEmpty());
        // Nothing left to offer.
        OfferRecovery(m_fixture->CurrentSession(), Keeper());
    }

    void aRunningEditorsFileIsNotOffered()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        QLockFile running(
            Keeper().Folder() + QLatin1Char('/') + kGoneEditor + QStringLiteral(".lock"));
        QVERIFY(running.tryLock(0));
        OfferRecovery(m_fixture->CurrentSession(), Keeper());
        QVERIFY(Exists(gone));
    }

    void aDamagedFileIsReportedAndSetAside()
    {
        const QString gone = LeaveRecoveryOf(m_items);
        QFile file(gone);
        QVERIFY(file.resize(file.size() - 3));
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Recovery"),
            QStringLiteral("The recovery file ") + gone
                + QStringLiteral(" is damaged and has been set aside."),
            PromptIcon::Exclamation, PromptButtons::Ok, PromptAnswer::Ok);
        OfferRecovery(m_fixture->CurrentSession(), Keeper());
        QVERIFY(!Exists(gone));
        QVERIFY(Exists(gone + QStringLiteral(".damaged")));
        QVERIFY(m_fixture->CurrentSession().currentFileName.isEmpty());
    }

    void aFolderThatCannotBeWrittenIsToldOnce()
    {
        QVERIFY(QDir().mkpath(QFileInfo(Keeper().Folder()).path()));
        QFile blocker(Keeper().Folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_fixture->OpenDocument(m_items);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Omega"));
        m_fixture->Prompts().ExpectAsk(QStringLiteral("Recovery"),
            QStringLiteral("Unsaved changes cannot be kept for recovery."), PromptIcon::Exclamation,
            PromptButtons::Ok, PromptAnswer::Ok);
        Keeper().KeepNow();
        QVERIFY(m_fixture->Prompts().VerifyAllConsumed());
        Keeper().KeepNow();
        QVERIFY(m_fixture->CurrentSession().Changed());
        m_fixture->ExpectSaveQuestion(PromptAnswer::No);
        m_fixture->Action("mnuclose")->trigger();
    }

private:
    RecoveryKeeper &Keeper() { return m_fixture->Editor().Recovery(); }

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
        m_fixture->ExpectSaveQuestion(PromptAnswer::No);
        m_fixture->Action("mnuclose")->trigger();
        Keeper().Wait();
        return gone;
    }

    // Edits of the first record of the file, left by an editor that is gone.
    QString LeaveRecoveryOf(const std::string &path)
    {
        m_fixture->OpenDocument(path);
        Retype(*m_fixture->SingleLineBox(1), QStringLiteral("Omega"));
        auto &box = *m_fixture->MultiLineBox(2);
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
        m_fixture->Prompts().ExpectChoose(QStringLiteral("Recovery"),
            QStringLiteral("Recover unsaved changes to ") + name + QStringLiteral(" from ")
                + TimeOf(recovery) + QLatin1Char('?'),
            PromptIcon::Exclamation,
            { QStringLiteral("Recover"), QStringLiteral("Discard"), QStringLiteral("Later") },
            answer);
    }

    std::unique_ptr<EditorFixture> m_fixture;
    std::string m_items;
};

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
