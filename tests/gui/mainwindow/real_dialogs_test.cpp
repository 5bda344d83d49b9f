// SPDX-License-Identifier: GPL-3.0-or-later
// The commands with the real message boxes and file dialogs, answered from a timer as a user
// would answer them, so that the wiring to Qt's own windows is tested as well.

#include "editor_fixture.h"

#include "dialogs/identify_dialog.h"
#include "support/edt_builder.h"
#include "support/modal_answer.h"
#include "support/qt_code_page.h"
#include "support/shown_caption.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using namespace quorvane;

namespace {

// One file type whose two records each hold one field of six characters. QuotesFile writes the
// same shape, so a change to the counts here needs the same change there.
const char *const kCatalogue = "[Quotes]\r\n"
                               "name=Quotes\r\n"
                               "filename=quotes\r\n"
                               "records=2\r\n"
                               "contents=Quote,6\r\n"
                               "boxheights=100\r\n";

// As the user does it: the full path typed into the name box, then the Open or Save button.
void ChooseFile(QFileDialog &dialog, const QString &path)
{
    // The name box is found by the object name it has in Qt's own widget dialog. A native dialog
    // has no such child and findChild would give null, which is why initTestCase turns native
    // dialogs off.
    dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
    // QFileDialog declares accept() protected, while QDialog has it public. The cast gets past the
    // access check, and the virtual call still runs QFileDialog's version with its handling of
    // suffixes and existing files.
    static_cast<QDialog &>(dialog).accept();
}

// Call this before triggering the action: the trigger does not return until the modal dialog is
// closed, so an answer set up after it would come too late. Title and path are captured by value
// because the answer runs after this function has returned.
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
    // QCOMPARE returns from the lambda alone, so a wrong title or text is recorded as a failure
    // before any button is pressed. The button must be one the box offers, as button() gives null
    // for others.
    WhenModalShown<QMessageBox>([title, text, button](QMessageBox &box) {
        QCOMPARE(box.windowTitle(), title);
        QCOMPARE(box.text(), text);
        box.button(button)->click();
    });
}

// The bytes of a whole document, both records padded to the catalogue's six characters. It serves
// as input and as expected result, so a saved file is compared byte for byte, padding included.
std::string QuotesFile(const char *first, const char *second)
{
    EdtBuilder file(false);
    file.Field(first, 6).Field(second, 6);
    return file.bytes();
}

} // namespace

class RealDialogsTest : public EditorTest
{
    Q_OBJECT

public:
    RealDialogsTest()
        : EditorTest(kCatalogue, EditorPrompts::Real)
    {
    }

private slots:
    // Runs once before the first test, so the attribute is in force before any file dialog is
    // created.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void openEditAndSaveAtTheCloseQuestion()
    {
        const std::string path
            = Fixture().Folder().write("quotes.edt", QuotesFile("Hello", "World"));
        WhenFileDialogShown(QStringLiteral("Open EDT"), Utf8ToQString(path));
        Fixture().Action("mnuopen")->trigger();
        QCOMPARE(
            ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane - ") + Utf8ToQString(path));

        QPlainTextEdit *box = Fixture().MultiLineBox(1);
        QCOMPARE(box->toPlainText(), QStringLiteral("Hello"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        // "Hello" and the exclamation mark make six characters, exactly what the field holds.
        QTest::keyClick(box, Qt::Key_Exclam);
        WhenAsked(QStringLiteral("Changes made"),
            QStringLiteral("Save changes before closing file?"), QMessageBox::Yes);
        // Only the question has an answer prepared: Yes must save to the path the document was
        // opened from, without a file dialog. The list is empty afterwards because the document is
        // closed as well as saved.
        Fixture().Action("mnuclose")->trigger();
        QCOMPARE(ReadWholeFile(path), QuotesFile("Hello!", "World"));
        QCOMPARE(Fixture().List()->count(), 0);
    }

    // Both file dialogs add the default extension to a name typed without one.
    void openFindsANameTypedWithoutItsExtension()
    {
        const std::string path
            = Fixture().Folder().write("quotes.edt", QuotesFile("Hello", "World"));
        const QString typed = Utf8ToQString(Fixture().Folder().file("quotes"));
        WhenModalShown<QFileDialog>([typed](QFileDialog &dialog) {
            // Without the extension the dialog would stop at its own "File not found" box.
            if (dialog.defaultSuffix() != QStringLiteral("edt")) {
                // Gives up at once, so that the caption check below fails instead of the test
                // waiting at a nested box nobody answers.
                dialog.reject();
                return;
            }
            ChooseFile(dialog, typed);
        });
        Fixture().Action("mnuopen")->trigger();
        QCOMPARE(
            ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane - ") + Utf8ToQString(path));
        QCOMPARE(Fixture().MultiLineBox(1)->toPlainText(), QStringLiteral("Hello"));
    }

    // A new name is taken, with the default extension added; an existing file is replaced only
    // after the dialog's own question.
    void saveAsTakesANewNameAndAsksBeforeReplacing()
    {
        // New asks for the type of file first; row 0 is the catalogue's only entry.
        WhenModalShown<IdentifyDialog>([](IdentifyDialog &identify) {
            identify.HighlightRow(0);
            identify.accept();
        });
        Fixture().Action("mnunew")->trigger();
        QPlainTextEdit *box = Fixture().MultiLineBox(1);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("Fresh"));

        const std::string fresh = Fixture().Folder().file("fresh.edt");
        WhenFileDialogShown(
            QStringLiteral("Save EDT"), Utf8ToQString(Fixture().Folder().file("fresh")));
        Fixture().Action("mnusaveas")->trigger();
        // The second record was never typed into and is written as an empty field of full length.
        QCOMPARE(ReadWholeFile(fresh), QuotesFile("Fresh", ""));
        QCOMPARE(
            ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane - ") + Utf8ToQString(fresh));

        const std::string old = Fixture().Folder().write("old.edt", QuotesFile("Old", "Old"));
        // Shared by the test and both nested lambdas, each of which holds its own copy of the
        // pointer, so the flag lives as long as any of them may still set it.
        auto asked = std::make_shared<bool>(false);
        WhenModalShown<QFileDialog>([old, asked](QFileDialog &dialog) {
            // Set up from inside the file dialog's answer and before ChooseFile, because accepting
            // the name of an existing file opens the question within that very call.
            WhenModalShown<QMessageBox>([asked](QMessageBox &question) {
                *asked = true;
                question.button(QMessageBox::Yes)->click();
            });
            ChooseFile(dialog, Utf8ToQString(old));
        });
        Fixture().Action("mnusaveas")->trigger();
        // The file would hold the same bytes if it were replaced without a question, so the flag
        // is what proves that one was asked.
        QVERIFY(*asked);
        QCOMPARE(ReadWholeFile(old), QuotesFile("Fresh", ""));
    }

    // The folder "gone" is never created, so the path cannot be opened for writing. The file
    // dialog and then the error box appear within the one trigger, so both answers are prepared
    // before it. The caption must stay at Untitled: a failed save does not give the document the
    // new name.
    void aFailedSaveSaysWhyAndTheEditorCarriesOn()
    {
        WhenModalShown<IdentifyDialog>([](IdentifyDialog &identify) {
            identify.HighlightRow(0);
            identify.accept();
        });
        Fixture().Action("mnunew")->trigger();
        const QString gone = Utf8ToQString(Fixture().Folder().file("gone/fresh.edt"));
        WhenFileDialogShown(QStringLiteral("Save EDT"), gone);
        WhenAsked(QStringLiteral("Save EDT"),
            QStringLiteral("Could not save ") + gone
                + QStringLiteral(": No such file or directory."),
            QMessageBox::Ok);
        Fixture().Action("mnusaveas")->trigger();
        QVERIFY(Fixture().Editor().isVisible());
        QCOMPARE(ShownCaption(Fixture().Editor()), QStringLiteral("Quorvane - Untitled"));
    }
};

QTEST_MAIN(RealDialogsTest)
#include "real_dialogs_test.moc"
