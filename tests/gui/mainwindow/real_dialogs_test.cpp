// SPDX-License-Identifier: GPL-3.0-or-later
// The commands with the real message boxes and file dialogs, answered from a timer as a user
// would answer them, so that the wiring to Qt's own windows is tested as well.

#include "app/startup.h"
#include "catalogue/catalogue.h"
#include "dialogs/identify_dialog.h"
#include "files/data_folders.h"
#include "mainwindow/main_window.h"
#include "support/edt_builder.h"
#include "support/modal_answer.h"
#include "support/qt_code_page.h"
#include "support/qt_prompts.h"
#include "support/shown_caption.h"
#include "support/temp_dir.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using namespace quorvane;

namespace {

const char *const kCatalogue = "[Quotes]\r\n"
                               "name=Quotes\r\n"
                               "filename=quotes\r\n"
                               "records=2\r\n"
                               "contents=Quote,6\r\n"
                               "boxheights=100\r\n";

// As the user does it: the full path typed into the name box, then the Open or Save button.
void ChooseFile(QFileDialog &dialog, const QString &path)
{
    dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
    static_cast<QDialog &>(dialog).accept();
}

void WhenFileDialogShown(const QString &title, const QString &path)
{
    WhenModalShown<QFileDialog>([title, path](QFileDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), title);
        ChooseFile(dialog, path);
    });
}

// Presses the button of a message box after checking its title and text.
void WhenAsked(const QString &title, const QString &text, QMessageBox::StandardButton button)
{
    WhenModalShown<QMessageBox>([title, text, button](QMessageBox &box) {
        QCOMPARE(box.windowTitle(), title);
        QCOMPARE(box.text(), text);
        box.button(button)->click();
    });
}

std::string QuotesFile(const char *first, const char *second)
{
    EdtBuilder file(false);
    file.Field(first, 6).Field(second, 6);
    return file.bytes();
}

} // namespace

class RealDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void init()
    {
        m_folder = std::make_unique<TempDir>();
        m_folder->write("types.ini", kCatalogue);
        m_catalogue = Catalogue {};
        m_editor = StartEditor(DataFolders { { m_folder->path() } }, m_catalogue, m_prompts);
        QVERIFY(m_editor);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }

    void cleanup()
    {
        m_editor.reset();
        m_folder.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void openEditAndSaveAtTheCloseQuestion()
    {
        const std::string path = m_folder->write("quotes.edt", QuotesFile("Hello", "World"));
        WhenFileDialogShown(QStringLiteral("Open EDT"), Utf8ToQString(path));
        Action("mnuopen")->trigger();
        QCOMPARE(ShownCaption(*m_editor), QStringLiteral("Quorvane - ") + Utf8ToQString(path));

        auto *box
            = m_editor->centralWidget()->findChild<QPlainTextEdit *>(QStringLiteral("Text1_1"));
        QCOMPARE(box->toPlainText(), QStringLiteral("Hello"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Exclam);
        WhenAsked(QStringLiteral("Changes made"),
            QStringLiteral("Save changes before closing file?"), QMessageBox::Yes);
        Action("mnuclose")->trigger();
        QCOMPARE(ReadWholeFile(path), QuotesFile("Hello!", "World"));
        QCOMPARE(
            m_editor->centralWidget()->findChild<QListWidget *>(QStringLiteral("List1"))->count(),
            0);
    }

    // Both file dialogs add the default extension to a name typed without one.
    void openFindsANameTypedWithoutItsExtension()
    {
        const std::string path = m_folder->write("quotes.edt", QuotesFile("Hello", "World"));
        const QString typed = Utf8ToQString(m_folder->file("quotes"));
        WhenModalShown<QFileDialog>([typed](QFileDialog &dialog) {
            // Without the extension the dialog would stop at its own "File not found" box.
            if (dialog.defaultSuffix() != QStringLiteral("edt")) {
                dialog.reject();
                return;
            }
            ChooseFile(dialog, typed);
        });
        Action("mnuopen")->trigger();
        QCOMPARE(ShownCaption(*m_editor), QStringLiteral("Quorvane - ") + Utf8ToQString(path));
        QCOMPARE(m_editor->centralWidget()
                     ->findChild<QPlainTextEdit *>(QStringLiteral("Text1_1"))
                     ->toPlainText(),
            QStringLiteral("Hello"));
    }

    // A new name is taken, with the default extension added; an existing file is replaced only
    // after the dialog's own question.
    void saveAsTakesANewNameAndAsksBeforeReplacing()
    {
        WhenModalShown<IdentifyDialog>([](IdentifyDialog &identify) {
            identify.HighlightRow(0);
            identify.accept();
        });
        Action("mnunew")->trigger();
        auto *box
            = m_editor->centralWidget()->findChild<QPlainTextEdit *>(QStringLiteral("Text1_1"));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("Fresh"));

        const std::string fresh = m_folder->file("fresh.edt");
        WhenFileDialogShown(QStringLiteral("Save EDT"), Utf8ToQString(m_folder->file("fresh")));
        Action("mnusaveas")->trigger();
        QCOMPARE(ReadWholeFile(fresh), QuotesFile("Fresh", ""));
        QCOMPARE(ShownCaption(*m_editor), QStringLiteral("Quorvane - ") + Utf8ToQString(fresh));

        const std::string old = m_folder->write("old.edt", QuotesFile("Old", "Old"));
        auto asked = std::make_shared<bool>(false);
        WhenModalShown<QFileDialog>([old, asked](QFileDialog &dialog) {
            WhenModalShown<QMessageBox>([asked](QMessageBox &question) {
                *asked = true;
                question.button(QMessageBox::Yes)->click();
            });
            ChooseFile(dialog, Utf8ToQString(old));
        });
        Action("mnusaveas")->trigger();
        QVERIFY(*asked);
        QCOMPARE(ReadWholeFile(old), QuotesFile("Fresh", ""));
    }

    void aFailedSaveSaysWhyAndTheEditorCarriesOn()
    {
        WhenModalShown<IdentifyDialog>([](IdentifyDialog &identify) {
            identify.HighlightRow(0);
            identify.accept();
        });
        Action("mnunew")->trigger();
        const QString gone = Utf8ToQString(m_folder->file("gone/fresh.edt"));
        WhenFileDialogShown(QStringLiteral("Save EDT"), gone);
        WhenAsked(QStringLiteral("Save EDT"),
            QStringLiteral("Could not save ") + gone
                + QStringLiteral(": No such file or directory."),
            QMessageBox::Ok);
        Action("mnusaveas")->trigger();
        QVERIFY(m_editor->isVisible());
        QCOMPARE(ShownCaption(*m_editor), QStringLiteral("Quorvane - Untitled"));
    }

private:
    QAction *Action(const char *name)
    {
        return m_editor->menuBar()->findChild<QAction *>(QLatin1String(name));
    }

    std::unique_ptr<TempDir> m_folder;
    QtPrompts m_prompts;
    Catalogue m_catalogue;
    std::unique_ptr<MainWindow> m_editor;
};

QTEST_MAIN(RealDialogsTest)
#include "real_dialogs_test.moc"
