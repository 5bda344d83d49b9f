// The About, Markup symbols and Readme windows: what each shows, how each is left, the address on
// the clipboard, and the readme read afresh, cut at 65534 bytes and never changed by typing.

#include "dialogs/about_dialog.h"
#include "dialogs/markup_symbols_dialog.h"
#include "dialogs/readme_dialog.h"
#include "files/data_folders.h"

#include "build_info.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>

#include <filesystem>
#include <string>

using namespace quorvane;

namespace {

// Windows are built on a test's own stack, driven with mouse, key and close events, and checked
// through child widgets found by object name. The helpers come first: showing waits until the
// window is active, because key presses are sent to QApplication::focusWidget(), which needs an
// active window. Tests of the readme's text write readme.txt into temporary folders and hand those
// over as data folders, either to ReadmeText directly or to a ReadmeDialog. After each test,
// cleanup checks that no window is left.
void ShowActive(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The About, markup symbols and readme windows share this object name for their button. The result
// is null if the window has no QPushButton so named.
QPushButton *Button(QWidget &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("Command1"));
}

QPlainTextEdit *ReadmeBox(QWidget &window)
{
    return window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
}

// A readme of the given length whose every position can be told apart.
std::string NumberedText(size_t length)
{
    std::string text;
    // Whole numbers are added until the length is reached or passed, and resize cuts the excess. A
    // length of 5 builds "0 1 2 " with 6 characters and keeps "0 1 2"; a length of 0 never enters
    // the loop.
    for (size_t i = 0; text.size() < length; ++i)
        text += std::to_string(i) + ' ';
    text.resize(length);
    return text;
}

// A close asked for by the window system (the close box, Alt+F4); notify() keeps it spontaneous.
void CloseFromWindowSystem(QWidget &window)
{
    QCloseEvent close;
    // Without this mark the event would look like one the program had sent, and a window that asks
    // spontaneous() would take another path than on a real close.
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(&window, &close);
}

} // namespace

class InformationWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, when the windows on its stack
    // are already destroyed. topLevelWidgets() lists hidden windows too, so one that was merely
    // hidden and leaked would fail here.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void aboutShowsTheCatalogueVersion()
    {
        AboutDialog about;
        about.SetCatalogueVersion(QStringLiteral("JA2 1.13, 2026-12"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label4"))->text(),
            QStringLiteral("JA2 1.13, 2026-12"));
    }

    void clickingTheAddressCopiesIt()
    {
        AboutDialog about;
        ShowActive(about);
        auto *address = about.findChild<QLabel *>(QStringLiteral("Label6"));
        QClipboard *clipboard = QGuiApplication::clipboard();

        // A known text goes in first, so that a right click which did copy the address would show.
        clipboard->setText(QStringLiteral("before"));
        QTest::mouseClick(address, Qt::RightButton);
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        QTest::mouseClick(address, Qt::LeftButton);
        QCOMPARE(clipboard->text(), address->text());
        // The label's own text is not enough to compare with: a wrong address on the label would
        // be copied faithfully and still match. The build's constant settles it.
        QCOMPARE(clipboard->text(), QStringLiteral(QUORVANE_WEBSITE));
        QVERIFY(about.isVisible());
    }

    // Loaded once and only hidden: it comes back where the user left it, with its contents.
    void aboutOkHidesAndKeepsPlaceAndContents()
    {
        AboutDialog about;
        about.SetCatalogueVersion(QStringLiteral("v7"));
        ShowActive(about);
        about.move(about.pos() + QPoint(37, -23));
        // The position is read back and not computed, so the later comparison uses the place the
        // window really got.
        const QPoint moved = about.pos();
        QTest::mouseClick(Button(about), Qt::LeftButton);
        QVERIFY(!about.isVisible());

        ShowActive(about);
        QCOMPARE(about.pos(), moved);
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("v7"));
        // The focus must be back on the button at the second showing, or Enter would no longer
        // press Ok.
        QCOMPARE(QApplication::focusWidget(), Button(about));
        about.hide();
    }

    // Esc does nothing in the About window; Enter presses Ok, which has the focus.
    void aboutKeys()
    {
        AboutDialog about;
        ShowActive(about);
        // Esc has to come before Enter: it must leave the window open, and the same showing then
        // serves for the key that hides it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(about.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!about.isVisible());
    }

    void aboutClosedByTheWindowSystemIsOnlyHidden()
    {
        AboutDialog about;
        about.SetCatalogueVersion(QStringLiteral("v7"));
        ShowActive(about);
        CloseFromWindowSystem(about);
        QVERIFY(!about.isVisible());
        // Reading the label after the close shows that the contents outlast it, as they do after
        // Ok.
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("v7"));
    }

    void markupWindowCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Done") << QStringLiteral("Done");
        QTest::newRow("Esc") << QStringLiteral("Esc");
        QTest::newRow("Enter") << QStringLiteral("Enter");
        QTest::newRow("close box") << QStringLiteral("close box");
    }

    void markupWindowCloses()
    {
        QFETCH(QString, how);
        MarkupSymbolsDialog markup;
        ShowActive(markup);
        // The last branch takes the "close box" row, and would also take any new row whose name
        // has no branch of its own.
        if (how == QStringLiteral("Done"))
            QTest::mouseClick(Button(markup), Qt::LeftButton);
        else if (how == QStringLiteral("Esc"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else if (how == QStringLiteral("Enter"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            CloseFromWindowSystem(markup);
        QVERIFY(!markup.isVisible());
    }

    void readmeLength_data()
    {
        QTest::addColumn<int>("fileLength");
        QTest::addColumn<int>("shown");
        // The rows lie on both sides of the limit: 65534 bytes are shown whole and 65535 lose one.
        // The last two exceed 16 bits, where a length kept in 16 bits would turn 65536 into 0 and
        // 70000 into 4464.
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("short") << 1000 << 1000;
        QTest::newRow("at the limit") << 65534 << 65534;
        QTest::newRow("one past the limit") << 65535 << 65534;
        QTest::newRow("past 64 KiB") << 65536 << 65534;
        QTest::newRow("long") << 70000 << 65534;
    }

    // A longer readme is cut without notice; what is shown is the start of the file, byte for byte.
    void readmeLength()
    {
        QFETCH(int, fileLength);
        QFETCH(int, shown);
        const TempDir programDir;
        const std::string text = NumberedText(static_cast<size_t>(fileLength));
        programDir.write("readme.txt", text);
        // The numbered text is plain ASCII, so fromLatin1 gives one character per byte and the
        // encoding plays no part here. For files within the limit, substr returns the whole text.
        QCOMPARE(ReadmeText(DataFolders { { programDir.path() } }),
            QString::fromLatin1(text.substr(0, static_cast<size_t>(shown))));
    }

    void readmeBytesAreWindows1252()
    {
        const TempDir programDir;
        // A hex escape swallows every hex digit after it, so the character following each escape
        // must not be one; here these are q and spaces.
        programDir.write("readme.txt", "\x93quoted\x94 \x80 caf\xe9");
        // Bytes 0x93, 0x94 and 0x80 become curly quotes and the euro sign, where Latin-1 would
        // give control characters. 0xE9 is the same letter in both, so it alone would not tell
        // them apart.
        QCOMPARE(ReadmeText(DataFolders { { programDir.path() } }),
            QChar(0x201C) + QStringLiteral("quoted") + QChar(0x201D) + QStringLiteral(" ")
                + QChar(0x20AC) + QStringLiteral(" caf") + QChar(0xE9));
    }

    void missingReadmeIsNamed_data()
    {
        QTest::addColumn<bool>("asFolder");
        QTest::newRow("no readme.txt") << false;
        QTest::newRow("readme.txt is a folder") << true;
    }

    void missingReadmeIsNamed()
    {
        QFETCH(bool, asFolder);
        const TempDir programDir;
        // A folder of that name makes the path exist although it cannot be read as a file, so a
        // check for existence alone would not lead to the message.
        if (asFolder)
            std::filesystem::create_directory(programDir.file("readme.txt"));
        ReadmeDialog readme(DataFolders { { programDir.path() } });
        QCOMPARE(ReadmeBox(readme)->toPlainText(),
            QStringLiteral("Couldn't find ") + QString::fromStdString(programDir.file("readme.txt"))
                + QLatin1Char('.'));
    }

    // An installed editor has no readme beside it: the first data folder that holds one serves,
    // and when none does, the message still names the one beside the program.
    void theReadmeOfTheFirstDataFolderThatHoldsOneIsShown()
    {
        const TempDir program, user, installed;
        const DataFolders folders { { program.path(), user.path(), installed.path() },
            user.path() };
        // The folders are filled from the last to the first, so each step must change the answer:
        // none holds a readme, then only the third does, then the first overrides it. The same
        // folders object serves throughout, so ReadmeText has to search anew at each call.
        QCOMPARE(ReadmeText(folders),
            QStringLiteral("Couldn't find ") + QString::fromStdString(program.file("readme.txt"))
                + QLatin1Char('.'));
        installed.write("readme.txt", "Installed");
        QCOMPARE(ReadmeText(folders), QStringLiteral("Installed"));
        program.write("readme.txt", "Beside");
        QCOMPARE(ReadmeText(folders), QStringLiteral("Beside"));
    }

    // Line ends stay in the text and show as line breaks.
    void readmeLineEndsShowAsLines()
    {
        const TempDir programDir;
        programDir.write("readme.txt", "Quorvane\r\n========\r\n\r\nContents\r\n");
        ReadmeDialog readme(DataFolders { { programDir.path() } });
        QCOMPARE(
            ReadmeBox(readme)->toPlainText(), QStringLiteral("Quorvane\n========\n\nContents\n"));
        // Four line ends make five blocks, the last one empty. If \r and \n each broke the line,
        // there would be nine.
        QCOMPARE(ReadmeBox(readme)->blockCount(), 5);
    }

    void readmeIsReadAfreshAtEachOpening()
    {
        const TempDir programDir;
        programDir.write("readme.txt", "first text");
        {
            // The inner scope destroys the first dialog before the file changes. Neither dialog is
            // shown, so the text must be in the box once the constructor returns.
            ReadmeDialog readme(DataFolders { { programDir.path() } });
            QCOMPARE(ReadmeBox(readme)->toPlainText(), QStringLiteral("first text"));
        }
        programDir.write("readme.txt", "second text");
        ReadmeDialog readme(DataFolders { { programDir.path() } });
        QCOMPARE(ReadmeBox(readme)->toPlainText(), QStringLiteral("second text"));
    }

    // Typing, deleting, cutting and pasting leave both the box and the file as they were.
    void typingInTheReadmeChangesNothing()
    {
        const TempDir programDir;
        const std::string path = programDir.write("readme.txt", "Read me.\r\n");
        ReadmeDialog readme(DataFolders { { programDir.path() } });
        ShowActive(readme);
        QPlainTextEdit *box = ReadmeBox(readme);
        box->setFocus();
        QCOMPARE(QApplication::focusWidget(), box);
        // Without a text on the clipboard, Ctrl+V would change nothing even in an editable box.
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));

        QTest::keyClicks(box, QStringLiteral("abc 123!"));
        // End and Home place the cursor where Backspace and Delete would have a character to
        // remove, the full stop and the R. Ctrl+A likewise gives Ctrl+X the whole text to cut.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("Read me.\n"));
        QVERIFY(readme.isVisible());
        readme.hide();
        // The box shows a bare \n, but the file must still hold its \r\n, so the two are compared
        // with different strings.
        QCOMPARE(ReadWholeFile(path), std::string("Read me.\r\n"));
    }

    void readmeCloses_data()
    {
        QTest::addColumn<bool>("fromTheBox");
        QTest::addColumn<int>("key");
        QTest::newRow("Enter on Done") << false << int(Qt::Key_Return);
        QTest::newRow("Esc on Done") << false << int(Qt::Key_Escape);
        QTest::newRow("Enter in the text") << true << int(Qt::Key_Return);
        QTest::newRow("Esc in the text") << true << int(Qt::Key_Escape);
    }

    void readmeCloses()
    {
        QFETCH(bool, fromTheBox);
        QFETCH(int, key);
        // The folder does not exist, so the box holds the "Couldn't find" message; closing does
        // not depend on a readme being there.
        ReadmeDialog readme(DataFolders { { "/nonexistent-quorvane-dir" } });
        ShowActive(readme);
        if (fromTheBox)
            ReadmeBox(readme)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!readme.isVisible());
        // Enter gives Rejected just as Esc does, so the result does not tell which key closed the
        // window.
        QCOMPARE(readme.result(), int(QDialog::Rejected));
    }

    void readmeDoneCloses()
    {
        ReadmeDialog readme(DataFolders { { "/nonexistent-quorvane-dir" } });
        ShowActive(readme);
        QTest::mouseClick(Button(readme), Qt::LeftButton);
        QVERIFY(!readme.isVisible());
    }

    // Resizing the window leaves its controls where the design put them.
    void readmeControlsStayWhenResized()
    {
        ReadmeDialog readme(DataFolders { { "/nonexistent-quorvane-dir" } });
        const QRect box = ReadmeBox(readme)->geometry();
        const QRect done = Button(readme)->geometry();
        readme.resize(readme.size() + QSize(120, 80));
        // geometry() is relative to the parent widget, so equal rectangles mean that the controls
        // neither moved nor grew with the 120 by 80 pixels added.
        QCOMPARE(ReadmeBox(readme)->geometry(), box);
        QCOMPARE(Button(readme)->geometry(), done);
    }
};

QTEST_MAIN(InformationWindowsTest)
#include "information_windows_test.moc"
