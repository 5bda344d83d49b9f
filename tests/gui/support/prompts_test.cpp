// SPDX-License-Identifier: GPL-3.0-or-later
// The prompts: the real message boxes and file dialogs, answered from a timer, the filter-list
// translation, and the scripted prompts that the other window tests rely on.

#include "dialogs/markup_symbols_dialog.h"
#include "support/qt_prompts.h"

#include "support/modal_answer.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace quorvane;

namespace {

// Drives the application's prompts through real modal windows and checks what they show and what
// they answer. A prompt call blocks until its window closes, so a test first registers a handler
// with WhenModalShown and only then makes the call; the handler reads the window's settings and
// closes it. Locals captured by reference carry those settings out, and they are compared once the
// call has returned. The table-driven tests get their rows from the slot of the same name ending
// in _data. The scripted prompts work the other way round: expected calls and their answers are
// queued first, then the calls are made and the recorded log is compared.
const QString kEdtFilter = QStringLiteral("EDT files|*.edt|All files|*.*");

// Paths from TempDir are std::string, while the dialogs and QFileInfo take QString;
// fromStdString() reads the bytes as UTF-8.
QString QtPath(const std::string &path) { return QString::fromStdString(path); }

// As the user does it: the full path typed into the name box, then the Open or Save button.
// (selectFile() changes the folder, which the dialog follows with a delay and may then clear the
// name box.)
void ChooseFile(QFileDialog &dialog, const QString &path)
{
    // The object name belongs to Qt's own widget dialog. A native dialog has no such child to
    // find, which is why initTestCase() turns native dialogs off before a test gets here.
    auto *nameBox = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    // Aborting ends the whole run at once. Returning instead would leave the dialog open and the
    // prompt call that is showing it waiting without end.
    if (!nameBox)
        qFatal("the file dialog has no name box");
    // The name box must hold the path before accept(), which takes the chosen file from it.
    nameBox->setText(path);
    // QFileDialog declares accept() protected, but QDialog declares it public, so the call
    // compiles through the base class. It is virtual, so QFileDialog's own version still runs,
    // with its checks, the default suffix and the question about replacing a file.
    static_cast<QDialog &>(dialog).accept();
}

} // namespace

// Qt Test runs the private slots in the order of declaration. initTestCase() runs once before
// them, and cleanup() runs after every test function, for a table-driven one after every row.
class PromptsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt's own dialogs, which the test can drive, whatever the desktop offers.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // topLevelWidgets() counts hidden windows too, so a dialog that was closed but not destroyed
    // also fails here. Windows a test makes must therefore be gone when its function returns.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // The input alternates names and pattern lists, split by "|", with ";" between patterns. Qt's
    // form puts the patterns in brackets after the name, separated by spaces, and joins the
    // entries with ";;".
    void filterList_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qtFilter");
        // The pattern "*.*" has to become "*", since Qt's wildcard matching takes the dot
        // literally and would leave out a name without one.
        QTest::newRow("the editor's filter")
            << kEdtFilter << QStringLiteral("EDT files (*.edt);;All files (*)");
        QTest::newRow("several patterns")
            << QStringLiteral("Texts|*.txt;*.ini") << QStringLiteral("Texts (*.txt *.ini)");
        // Splitting at "|" gives three parts: one whole pair and "Other" with no partner, so a
        // single entry comes out.
        QTest::newRow("a name without patterns is dropped")
            << QStringLiteral("EDT files|*.edt|Other") << QStringLiteral("EDT files (*.edt)");
        // QString compares null and empty as equal, so either result passes.
        QTest::newRow("empty") << QString() << QString();
    }

    void filterList()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qtFilter);
        QCOMPARE(QtFilterList(filter), qtFilter);
    }

    // The enum values travel through the table as int, and messageBox() casts them back. A row
    // pairs the prompt's own icon and buttons with the QMessageBox values they must turn into,
    // then names the button to press and the answer that must come back.
    void messageBox_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("boxIcon");
        QTest::addColumn<int>("boxButtons");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("answer");
        QTest::newRow("critical stop, Ok")
            << int(PromptIcon::Critical) << int(PromptButtons::Ok) << int(QMessageBox::Critical)
            << int(QMessageBox::Ok) << int(QMessageBox::Ok) << int(PromptAnswer::Ok);
        // PromptIcon::Exclamation has to appear as QMessageBox::Warning. The expected buttons are
        // one value, because the standard buttons are bit flags joined with "|".
        QTest::newRow("question, No")
            << int(PromptIcon::Exclamation) << int(PromptButtons::YesNo)
            << int(QMessageBox::Warning) << int(QMessageBox::Yes | QMessageBox::No)
            << int(QMessageBox::No) << int(PromptAnswer::No);
        QTest::newRow("save question, Yes")
            << int(PromptIcon::Exclamation) << int(PromptButtons::YesNoCancel)
            << int(QMessageBox::Warning)
            << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
            << int(QMessageBox::Yes) << int(PromptAnswer::Yes);
        QTest::newRow("save question, Cancel")
            << int(PromptIcon::Exclamation) << int(PromptButtons::YesNoCancel)
            << int(QMessageBox::Warning)
            << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
            << int(QMessageBox::Cancel) << int(PromptAnswer::Cancel);
        QTest::newRow("information, Ok") << int(PromptIcon::Information) << int(PromptButtons::Ok)
                                         << int(QMessageBox::Information) << int(QMessageBox::Ok)
                                         << int(QMessageBox::Ok) << int(PromptAnswer::Ok);
    }

    void messageBox()
    {
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, boxIcon);
        QFETCH(int, boxButtons);
        QFETCH(int, pressed);
        QFETCH(int, answer);

        // What the box showed is kept and compared once it is answered, so a failed comparison
        // cannot leave the box open.
        QStringList shown;
        // -1 matches none of the expected icons or button sets, so the comparisons below fail if
        // the handler never ran.
        int shownIcon = -1;
        int shownButtons = -1;
        // Registered before Ask(), which does not return while the box is open. Capturing the
        // locals by reference is sound because they outlive that call.
        WhenModalShown<QMessageBox>([&](QMessageBox &box) {
            shown = QStringList { box.windowTitle(), box.text(), box.informativeText() };
            shownIcon = int(box.icon());
            shownButtons = int(box.standardButtons());
            // button() looks up the push button made for this standard button and gives null if
            // the box has none, so the pressed value of a row must be one of its boxButtons. The
            // click closes the box and lets Ask() return.
            box.button(QMessageBox::StandardButton(pressed))->click();
        });
        QtPrompts prompts;
        const PromptAnswer given = prompts.Ask(QStringLiteral("Changes made"),
            QStringLiteral("Save changes before closing file?"), PromptIcon(icon),
            PromptButtons(buttons), QStringLiteral("the detail"));
        // The order follows the handler: title, text, informative text. The detail passed as the
        // last argument of Ask() must therefore arrive as the informative text, not be joined to
        // the message.
        QCOMPARE(shown,
            QStringList({ QStringLiteral("Changes made"),
                QStringLiteral("Save changes before closing file?"),
                QStringLiteral("the detail") }));
        QCOMPARE(shownIcon, boxIcon);
        QCOMPARE(shownButtons, boxButtons);
        QCOMPARE(int(given), answer);
    }

    // A message may quote texts of the catalogue or a file: they show as written.
    void messageBoxTextsArePlain()
    {
        // Gathers the format of each label found in the box, not just the message's, so a label
        // added later has to be plain too. Under Qt's default, AutoText, the tags in the two
        // strings below would be taken for rich text and vanish from view.
        QList<int> formats;
        WhenModalShown<QMessageBox>([&formats](QMessageBox &box) {
            for (const QLabel *label : box.findChildren<QLabel *>())
                formats.append(int(label->textFormat()));
            box.button(QMessageBox::Ok)->click();
        });
        QtPrompts prompts;
        prompts.Ask(QStringLiteral("Text too long"), QStringLiteral("field 1 (<b>Name</b>)"),
            PromptIcon::Critical, PromptButtons::Ok, QStringLiteral("<i>detail</i>"));
        // Without this the loop below would pass on an empty list, for instance when the handler
        // had not run.
        QVERIFY(!formats.isEmpty());
        for (const int format : formats)
            QCOMPARE(format, int(Qt::PlainText));
    }

    // Enter takes Yes, the first button, as the system's message boxes do; Esc takes Cancel.
    void messageBoxKeys()
    {
        QtPrompts prompts;
        // The key goes to the box rather than to a button, so it is the box's default button that
        // decides the answer. The handler is registered afresh before the second Ask().
        WhenModalShown<QMessageBox>(
            [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); });
        QCOMPARE(prompts.Ask(QStringLiteral("t"), QStringLiteral("x"), PromptIcon::Exclamation,
                     PromptButtons::YesNoCancel),
            PromptAnswer::Yes);
        WhenModalShown<QMessageBox>(
            [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
        QCOMPARE(prompts.Ask(QStringLiteral("t"), QStringLiteral("x"), PromptIcon::Exclamation,
                     PromptButtons::YesNoCancel),
            PromptAnswer::Cancel);
    }

    // The buttons in the order given, the first taken by Enter, the escape one by Esc and by
    // closing the box.
    void choiceBox()
    {
        const QStringList buttons { QStringLiteral("Recover"), QStringLiteral("Discard"),
            QStringLiteral("Later") };
        QtPrompts prompts;
        // Choose() answers with an index into buttons, and the last argument, 2, names "Later" as
        // the escape button. The handler for a box must be registered before choose() is called,
        // since the call blocks until the box closes.
        const auto choose = [&] {
            return prompts.Choose(QStringLiteral("Recover"), QStringLiteral("x"),
                PromptIcon::Exclamation, buttons, 2);
        };
        QStringList shown;
        WhenModalShown<QMessageBox>([&](QMessageBox &box) {
            // Reads the captions in the box's own order, which must equal the order passed to
            // Choose(), before Enter closes the box.
            for (QAbstractButton *button : box.buttons())
                shown.append(button->text());
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QCOMPARE(choose(), 0);
        QCOMPARE(shown, buttons);
        WhenModalShown<QMessageBox>([&](QMessageBox &box) {
            // These buttons have captions of their own and no standard button value to look them
            // up by, so the one to press is found by its text. "Discard" stands second, which
            // makes the answer 1.
            for (QAbstractButton *button : box.buttons()) {
                if (button->text() == QStringLiteral("Discard"))
                    button->click();
            }
        });
        QCOMPARE(choose(), 1);
        WhenModalShown<QMessageBox>(
            [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
        QCOMPARE(choose(), 2);
        // QMessageBox handles a close event as a press of its escape button, so closing the window
        // gives 2, as Esc does.
        WhenModalShown<QMessageBox>([](QMessageBox &box) { box.close(); });
        QCOMPARE(choose(), 2);
    }

    void openDialogReturnsPathAndTitle()
    {
        const TempDir folder;
        const std::string file = folder.write("EMAIL.EDT", "x");
        folder.write("notes", "y");
        QDir::setCurrent(QtPath(folder.path()));

        // The mode and file mode start at values other than the expected ones, so the comparisons
        // cannot pass unless the handler filled them in.
        QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
        QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
        QStringList filters;
        QString firstFilter;
        // The dialog is created inside OpenFile(), which leaves the time it is shown as the test's
        // chance to read its settings. They are copied before ChooseFile() accepts it.
        WhenModalShown<QFileDialog>([&](QFileDialog &dialog) {
            mode = dialog.acceptMode();
            fileMode = dialog.fileMode();
            filters = dialog.nameFilters();
            firstFilter = dialog.selectedNameFilter();
            ChooseFile(dialog, QtPath(file));
        });
        const FileChoice choice
            = QtPrompts().OpenFile(QStringLiteral("Open EDT"), kEdtFilter, QStringLiteral("edt"));
        QCOMPARE(mode, QFileDialog::AcceptOpen);
        QCOMPARE(fileMode, QFileDialog::ExistingFile);
        QCOMPARE(filters,
            QStringList({ QStringLiteral("EDT files (*.edt)"), QStringLiteral("All files (*)") }));
        QCOMPARE(firstFilter, QStringLiteral("EDT files (*.edt)"));
        // Canonical paths have symbolic links resolved, so a temporary folder reached through a
        // link still compares equal. For a missing file the result is empty, but this one was
        // written above, so an empty choice fails.
        QCOMPARE(QFileInfo(choice.Path).canonicalFilePath(),
            QFileInfo(QtPath(file)).canonicalFilePath());
        // The title is the bare file name, without its folder.
        QCOMPARE(choice.Title, QStringLiteral("EMAIL.EDT"));
    }

    void cancelledDialogsReturnNothing()
    {
        // reject() is what the Cancel button and Esc lead to. Callers can tell a cancelled dialog
        // by its empty path.
        WhenModalShown<QFileDialog>([](QFileDialog &dialog) { dialog.reject(); });
        const FileChoice opened
            = QtPrompts().OpenFile(QStringLiteral("Open EDT"), kEdtFilter, QStringLiteral("edt"));
        QVERIFY(opened.Path.isEmpty() && opened.Title.isEmpty());

        WhenModalShown<QFileDialog>([](QFileDialog &dialog) { dialog.reject(); });
        const FileChoice saved
            = QtPrompts().SaveFile(QStringLiteral("Save EDT"), kEdtFilter, QStringLiteral("edt"));
        QVERIFY(saved.Path.isEmpty() && saved.Title.isEmpty());
    }

    // A new name is accepted and gets the default extension.
    void saveDialogTakesANewNameWithTheDefaultExtension()
    {
        const TempDir folder;
        // Starts at the opposite of the expected mode, as confirmsOverwrite does below, so a
        // handler that never ran is noticed.
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QString suffix;
        bool confirmsOverwrite = false;
        WhenModalShown<QFileDialog>([&](QFileDialog &dialog) {
            mode = dialog.acceptMode();
            suffix = dialog.defaultSuffix();
            // The option is worded as a negative: when it is unset, the dialog asks before
            // replacing a file.
            confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
            // "letters" has no extension, so accepting the dialog adds the default suffix and the
            // title becomes "letters.edt".
            ChooseFile(dialog, QtPath(folder.file("letters")));
        });
        const FileChoice choice
            = QtPrompts().SaveFile(QStringLiteral("Save EDT"), kEdtFilter, QStringLiteral("edt"));
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QCOMPARE(suffix, QStringLiteral("edt"));
        QVERIFY(confirmsOverwrite);
        QCOMPARE(choice.Title, QStringLiteral("letters.edt"));
        // The chosen file need not exist yet, and a canonical path would be empty for a missing
        // file, so the folders are compared as absolute paths.
        QCOMPARE(QFileInfo(choice.Path).absolutePath(), QDir(QtPath(folder.path())).absolutePath());
    }

    void saveDialogAsksBeforeReplacing()
    {
        const TempDir folder;
        const std::string file = folder.write("EMAIL.EDT", "x");
        bool asked = false;
        WhenModalShown<QFileDialog>([&](QFileDialog &dialog) {
            // The question appears while ChooseFile() is still inside accept(), so its handler has
            // to be in place first. The two handlers nest: this one runs while the outer one waits
            // for accept() to return.
            WhenModalShown<QMessageBox>([&](QMessageBox &question) {
                asked = true;
                // Yes lets accept() go on and close the file dialog. After No the dialog would
                // stay open and SaveFile() would not return.
                question.button(QMessageBox::Yes)->click();
            });
            ChooseFile(dialog, QtPath(file));
        });
        const FileChoice choice
            = QtPrompts().SaveFile(QStringLiteral("Save EDT"), kEdtFilter, QStringLiteral("edt"));
        QVERIFY(asked);
        QCOMPARE(choice.Title, QStringLiteral("EMAIL.EDT"));
    }

    void showModalWaitsUntilTheWindowCloses()
    {
        MarkupSymbolsDialog window;
        bool modal = false;
        WhenModalShown<MarkupSymbolsDialog>([&](MarkupSymbolsDialog &shown) {
            // Comparing addresses proves that the window shown is the caller's own object and not
            // another of the same type.
            modal = &shown == &window;
            shown.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        QtPrompts().ShowModal(window);
        QVERIFY(modal);
        // Closing only hides the window. It still belongs to this function, which is why it can be
        // examined after ShowModal() and is destroyed at the end of the test.
        QVERIFY(!window.isVisible());
    }

    void scriptedPromptsAnswerAndRecordInOrder()
    {
        // The expectations are queued in the same order as the calls that follow: Ask, OpenFile,
        // SaveFile.
        ScriptedPrompts prompts;
        prompts.ExpectAsk(QStringLiteral("Changes made"),
            QStringLiteral("Save changes before closing file?"), PromptIcon::Exclamation,
            PromptButtons::YesNoCancel, PromptAnswer::No);
        prompts.ExpectOpenFile(QStringLiteral("Open EDT"),
            { QStringLiteral("/games/EMAIL.EDT"), QStringLiteral("EMAIL.EDT") }, kEdtFilter);
        // An empty choice is the scripted form of a cancelled dialog, the same result that
        // QtPrompts gives for one.
        prompts.ExpectSaveFile(QStringLiteral("Save EDT"), {});

        QCOMPARE(prompts.Ask(QStringLiteral("Changes made"),
                     QStringLiteral("Save changes before closing file?"), PromptIcon::Exclamation,
                     PromptButtons::YesNoCancel, QStringLiteral("why")),
            PromptAnswer::No);
        // The detail is kept apart from the log: the Ask entry below ends with the buttons and
        // does not hold "why".
        QCOMPARE(prompts.LastDetail(), QStringLiteral("why"));
        QCOMPARE(
            prompts.OpenFile(QStringLiteral("Open EDT"), kEdtFilter, QStringLiteral("edt")).Title,
            QStringLiteral("EMAIL.EDT"));
        QVERIFY(prompts.SaveFile(QStringLiteral("Save EDT"), kEdtFilter, QStringLiteral("edt"))
                    .Path.isEmpty());
        QVERIFY(prompts.VerifyAllConsumed());
        // The log keeps one line a call with its arguments, texts in quotes and the filter and
        // extension bare, so a change to this wording breaks tests that compare it.
        QCOMPARE(prompts.Calls(),
            QStringList({
                QStringLiteral("Ask \"Changes made\" \"Save changes before closing file?\" "
                               "Exclamation YesNoCancel"),
                QStringLiteral("OpenFile \"Open EDT\" ") + kEdtFilter + QStringLiteral(" edt"),
                QStringLiteral("SaveFile \"Save EDT\" ") + kEdtFilter + QStringLiteral(" edt"),
            }));
    }
};

// With Qt Widgets in use, QTEST_MAIN makes a QApplication, which the dialogs need. The moc file is
// included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PromptsTest)
#include "prompts_test.moc"
