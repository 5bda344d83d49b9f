// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed look of the Identify, About, Markup symbols and Readme windows: frames, controls at
// their design places, button roles, focus at opening and the fonts and colours that matter.

#include "build_info.h"
#include "catalogue/catalogue.h"
#include "dialogs/about_dialog.h"
#include "dialogs/identify_dialog.h"
#include "dialogs/markup_symbols_dialog.h"
#include "dialogs/readme_dialog.h"
#include "files/data_folders.h"
#include "support/design_window.h"
#include "support/twips_rect.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace quorvane;

namespace {

// Compares each window's look, as built by its constructor, with tables of design values. The
// table-driven tests build a new window from its object name, find a control by name and check its
// properties, with places written in twips and turned into pixels. Most of them never show the
// window, so sizes, fonts and palettes must be set during construction; only the focus test shows
// one, because focus needs an active window. The Identify window gets one shared empty catalogue
// that lives for the whole run, and the Readme window a folder that is not meant to exist, so
// neither depends on installed data.
const Catalogue &EmptyCatalogue()
{
    static const Catalogue catalogue;
    return catalogue;
}

// Makes a window from its object name, as the tables write it. An unknown name falls through to
// the Readme window; in frames() the comparison of object names would show such a slip. The result
// is owned through QDialog, whose destructor is virtual.
std::unique_ptr<QDialog> MakeWindow(const QString &name)
{
    if (name == QStringLiteral("Form2"))
        return std::make_unique<IdentifyDialog>(EmptyCatalogue());
    if (name == QStringLiteral("Form3"))
        return std::make_unique<AboutDialog>();
    if (name == QStringLiteral("Form7"))
        return std::make_unique<MarkupSymbolsDialog>();
    return std::make_unique<ReadmeDialog>(DataFolders { { "/nonexistent-quorvane-dir" } });
}

// A design rectangle in twips, in pixels at 15 twips to the pixel (the designs use multiples of
// 15).
QRect Pixels(int left, int top, int width, int height)
{
    // Divides directly instead of calling TwipsToPixels(), so the expected places do not rest on
    // the function under test. For example, 3840, 1080, 1575, 255 gives 256, 72, 105, 17.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Finds a descendant by type and object name. On a miss it warns with both names and returns null,
// so a caller must check the result before using it: a failing QVERIFY leaves only the function it
// stands in, and the check cannot be made here for the caller.
template <typename T> T *Control(QWidget &window, const char *name)
{
    T *control = window.findChild<T *>(QString::fromLatin1(name));
    if (!control)
        qWarning("no %s in %s", name, qPrintable(window.objectName()));
    return control;
}

} // namespace

class WindowDesignTest : public QObject
{
    Q_OBJECT

private slots:
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        // 15 is odd, so no whole number of twips is exactly half a pixel. The change falls between
        // 7 (0.47 of a pixel) and 8 (0.53), and the negative rows mirror it.
        QTest::newRow("just under half a pixel") << 7 << 0;
        QTest::newRow("half a pixel rounds up") << 8 << 1;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("design width") << 5520 << 368;
        QTest::newRow("negative half rounds away") << -8 << -1;
        QTest::newRow("negative under half") << -7 << 0;
        QTest::newRow("negative pixel") << -15 << -1;
    }

    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(TwipsToPixels(twips), pixels);
        // Whole pixels must survive the way to twips and back. The other direction is not asked
        // for: 8 twips become 1 pixel, and the 8 cannot be recovered.
        QCOMPARE(TwipsToPixels(PixelsToTwips(pixels)), pixels);
    }

    // In this table Readme is the one window that can be resized, and Markup the one with the
    // system menu and its buttons.
    void frames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<bool>("systemMenu");
        QTest::newRow("Identify") << QStringLiteral("Form2") << QStringLiteral("Identify EDT file")
                                  << QSize(368, 160) << true << false;
        QTest::newRow("About") << QStringLiteral("Form3") << QStringLiteral("About Quorvane")
                               << QSize(328, 208) << true << false;
        QTest::newRow("Markup") << QStringLiteral("Form7") << QStringLiteral("Markup symbols")
                                << QSize(368, 200) << true << true;
        QTest::newRow("Readme") << QStringLiteral("Form8") << QStringLiteral("Readme.txt")
                                << QSize(424, 312) << false << false;
    }

    void frames()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        QFETCH(bool, fixedSize);
        QFETCH(bool, systemMenu);

        // The window is built but not shown, so size, flags and position are those the constructor
        // left.
        const std::unique_ptr<QDialog> form = MakeWindow(window);
        QCOMPARE(form->objectName(), window);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->accessibleName(), caption);
        QCOMPARE(form->size(), clientSize);
        // Qt fixes a window's size by making its minimum and maximum equal. Comparing with the
        // flag also makes the test fail when a window meant to be resizable is fixed.
        QCOMPARE(form->minimumSize() == form->maximumSize(), fixedSize);
        const Qt::WindowFlags flags = form->windowFlags();
        // The four hints go together: a window has the menu and the close, minimize and maximize
        // buttons, or none of them.
        QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), systemMenu);
        QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), systemMenu);
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), systemMenu);
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), systemMenu);
        QCOMPARE(form->palette().color(QPalette::Window), kWindowGrey);

        // Centred on the screen when loaded.
        const QRect screen = form->screen()->geometry();
        // On a 1920 by 1080 screen the 368 by 160 Identify window belongs at 960 - 184 = 776
        // across and 540 - 80 = 460 down.
        QCOMPARE(form->pos(),
            QPoint(screen.width() / 2 - clientSize.width() / 2,
                screen.height() / 2 - clientSize.height() / 2));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        // A null text stands for a wording of the window's own: any non-empty text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("heading");

        // Adds one table row, tagged with the window and control names together, because a name
        // such as Label1 occurs in more than one window. The alignment is stored as int and
        // compared as int in labels().
        const auto row = [](const char *window, const char *name, const QString &text,
                             const QRect &place, Qt::Alignment alignment, bool heading) {
            QTest::addRow("%s %s", window, name)
                << QString::fromLatin1(window) << QString::fromLatin1(name) << text << place
                << int(alignment) << heading;
        };
        const auto left = Qt::AlignLeft;
        const auto centred = Qt::AlignHCenter;
        const auto right = Qt::AlignRight;

        row("Form2", "Label1", QStringLiteral("Default filename:"), Pixels(3840, 1080, 1575, 255),
            left, false);
        row("Form2", "Label2", QStringLiteral("not available"), Pixels(3840, 1320, 1575, 255), left,
            false);
        row("Form2", "Label3", QStringLiteral("Amount of records:"), Pixels(3840, 1680, 1575, 255),
            left, false);
        row("Form2", "Label4", QStringLiteral("not available"), Pixels(3840, 1920, 1575, 255), left,
            false);

        row("Form3", "Label1", QStringLiteral("Quorvane v1.00 pre-released beta"),
            Pixels(120, 120, 4695, 255), centred, true);
        row("Form3", "Label2", QString(), Pixels(120, 480, 4695, 255), left, false);
        // The macro must expand to a string literal, as QStringLiteral accepts nothing else.
        row("Form3", "Label6", QStringLiteral(QUORVANE_WEBSITE), Pixels(120, 840, 4695, 255),
            centred, false);
        row("Form3", "Label7", QStringLiteral("(click url to add to clipboard)"),
            Pixels(120, 1080, 4695, 255), centred, false);
        row("Form3", "Label5_0", QString(), Pixels(120, 1440, 4695, 255), centred, false);
        row("Form3", "Label5_1", QString(), Pixels(120, 1680, 4695, 255), centred, false);
        row("Form3", "Label3", QStringLiteral("Types.ini:"), Pixels(120, 2040, 4695, 255), right,
            true);
        row("Form3", "Label4", QStringLiteral(""), Pixels(120, 2280, 4695, 255), right, false);

        row("Form7", "lbl_file", QStringLiteral("File"), Pixels(120, 120, 975, 255), centred, true);
        row("Form7", "lbl_tag", QStringLiteral("Tag"), Pixels(1080, 120, 735, 255), centred, true);
        row("Form7", "lbl_ascii", QStringLiteral("ASCII"), Pixels(1800, 120, 855, 255), centred,
            true);
        row("Form7", "lbl_desc", QStringLiteral("Description"), Pixels(2640, 120, 2775, 255),
            centred, true);
        const char *tags[] = { "<B2>", "<B3>", "<B4>" };
        // The codes are the tags' hexadecimal numbers in decimal: B2 is 178, B3 is 179 and B4 is
        // 180. The three arrays run in parallel, so an entry added to one needs its partners in
        // the others and a higher loop limit.
        const char *codes[] = { "178", "179", "180" };
        const char *descriptions[] = { "Line feed", "Boldface", "Center" };
        for (int i = 0; i < 3; ++i) {
            // The rows start at 480, 720 and 960 twips, which is 32, 48 and 64 pixels, 16 pixels
            // apart for labels 17 pixels high.
            const int top = 480 + 240 * i;
            // The file labels count from 0 but the other three columns from 1, so the first line
            // holds lbl_file1_0 beside lbl_tag1_1. The byte arrays are named locals so that the
            // pointers from constData() stay valid during the calls.
            const QByteArray file = "lbl_file1_" + QByteArray::number(i);
            const QByteArray tag = "lbl_tag1_" + QByteArray::number(i + 1);
            const QByteArray ascii = "lbl_ascii1_" + QByteArray::number(i + 1);
            const QByteArray description = "lbl_desc1_" + QByteArray::number(i + 1);
            row("Form7", file.constData(), QStringLiteral("email.edt"), Pixels(240, top, 855, 255),
                left, false);
            row("Form7", tag.constData(), QString::fromLatin1(tags[i]), Pixels(1200, top, 615, 255),
                left, false);
            row("Form7", ascii.constData(), QString::fromLatin1(codes[i]),
                Pixels(1920, top, 735, 255), left, false);
            row("Form7", description.constData(), QString::fromLatin1(descriptions[i]),
                Pixels(2760, top, 2655, 255), left, false);
        }
        // The long text gets 975 twips, 65 pixels, where the other labels have 17, so it has to
        // wrap. The width check in labels() passes over labels that wrap.
        row("Form7", "Label1",
            QStringLiteral("To use a markup symbol just enter the appropriate tag in the text. "
                           "Starting and closing tags are the same. Also, there must be a space "
                           "(ASCII 32) between the tag and the ordinary text (for some reason)."),
            Pixels(120, 1440, 5295, 975), centred, false);
    }

    void labels()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        QFETCH(int, alignment);
        QFETCH(bool, heading);

        const std::unique_ptr<QDialog> form = MakeWindow(window);
        auto *label = Control<QLabel>(*form, qPrintable(name));
        QVERIFY(label);
        // Only a null QString takes this branch. A text made with QStringLiteral is never null,
        // whatever its length, and is compared exactly.
        if (text.isNull())
            QVERIFY(!label->text().isEmpty());
        else
            QCOMPARE(label->text(), text);
        // geometry() is relative to the parent widget, so the label must sit directly in the
        // window, or in a container at its origin, to match the design place.
        QCOMPARE(label->geometry(), place);
        // A one-line label shows its whole text in the dialog font.
        if (!label->wordWrap())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                qPrintable(label->text()));
        // alignment() carries the vertical flags as well; the mask removes them, so a label's
        // vertical placing is left unchecked.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(label->font().bold(), heading);
        // 8.25 points is 11 pixels at 96 dots per inch. The size must be set in points: a font set
        // in pixels reports -1 here.
        QCOMPARE(label->font().pointSizeF(), 8.25);
    }

    // The last two columns describe the button as the window is built: whether Enter presses it by
    // default, and whether it can be pressed at all. Identify's Ok is the one row that starts
    // disabled.
    void buttons_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Identify Ok")
            << QStringLiteral("Form2") << QStringLiteral("Command1") << QStringLiteral("Ok")
            << Pixels(3840, 120, 1575, 375) << true << false;
        QTest::newRow("Identify Cancel")
            << QStringLiteral("Form2") << QStringLiteral("Command2") << QStringLiteral("Cancel")
            << Pixels(3840, 600, 1575, 375) << false << true;
        QTest::newRow("About Ok") << QStringLiteral("Form3") << QStringLiteral("Command1")
                                  << QStringLiteral("Ok") << Pixels(2040, 2640, 855, 375) << false
                                  << true;
        QTest::newRow("Markup Done")
            << QStringLiteral("Form7") << QStringLiteral("Command1") << QStringLiteral("Done")
            << Pixels(2160, 2520, 1215, 375) << false << true;
        QTest::newRow("Readme Done")
            << QStringLiteral("Form8") << QStringLiteral("Command1") << QStringLiteral("Done")
            << Pixels(2520, 4200, 1335, 375) << true << true;
    }

    void buttons()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(bool, isDefault);
        QFETCH(bool, enabled);

        const std::unique_ptr<QDialog> form = MakeWindow(window);
        auto *button = Control<QPushButton>(*form, qPrintable(name));
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), place);
        // Read before the window is shown, since showing a QDialog may promote an auto-default
        // button to the default one, and About's Ok and Markup's Done are expected not to be
        // default as built.
        QCOMPARE(button->isDefault(), isDefault);
        QCOMPARE(button->isEnabled(), enabled);
    }

    // The lines are given by their end points in twips, not as rectangles, and run straight across
    // or straight down.
    void lines_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QLine>("twips");
        QTest::newRow("About rule")
            << QStringLiteral("Form3") << QStringLiteral("Line1") << QLine(120, 360, 4800, 360);
        QTest::newRow("Markup heading rule")
            << QStringLiteral("Form7") << QStringLiteral("Line1") << QLine(120, 360, 5400, 360);
        QTest::newRow("Markup bottom rule")
            << QStringLiteral("Form7") << QStringLiteral("Line4") << QLine(120, 1320, 5400, 1320);
        QTest::newRow("Markup Tag column")
            << QStringLiteral("Form7") << QStringLiteral("Line2") << QLine(1080, 120, 1080, 1320);
        QTest::newRow("Markup ASCII column")
            << QStringLiteral("Form7") << QStringLiteral("Line3") << QLine(1800, 120, 1800, 1320);
        QTest::newRow("Markup Description column")
            << QStringLiteral("Form7") << QStringLiteral("Line5") << QLine(2640, 120, 2640, 1320);
    }

    // A line covers the pixels from its first end point to its second, one pixel wide, in the
    // window-text colour.
    void lines()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QLine, twips);

        const std::unique_ptr<QDialog> form = MakeWindow(window);
        auto *line = Control<QWidget>(*form, qPrintable(name));
        QVERIFY(line);
        // A QRect made from two points includes both corners. The About rule runs from 8,24 to
        // 320,24 in pixels, so it is 313 wide and 1 high; the Tag column from 72,8 to 72,88 is 1
        // wide and 81 high.
        QCOMPARE(line->geometry(),
            QRect(QPoint(twips.x1() / 15, twips.y1() / 15),
                QPoint(twips.x2() / 15, twips.y2() / 15)));
        // The line is a plain widget filled with its own Window colour, which therefore has to be
        // the form's text colour.
        QCOMPARE(
            line->palette().color(QPalette::Window), form->palette().color(QPalette::WindowText));
        // Without this flag a child widget does not paint its Window colour, and the line would
        // not be seen however the palette is set.
        QVERIFY(line->autoFillBackground());
    }

    void boxes()
    {
        IdentifyDialog identify(EmptyCatalogue());
        auto *list = Control<QListWidget>(identify, "List1");
        QVERIFY(list);
        QCOMPARE(list->geometry(), Pixels(120, 120, 3615, 2175));
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        // With sorting off, the entries keep the order in which they are added.
        QVERIFY(!list->isSortingEnabled());
        QCOMPARE(list->palette().color(QPalette::Base), kBoxGrey);
        // The list has no caption of its own, so the window's title serves as the name that screen
        // readers announce.
        QCOMPARE(list->accessibleName(), QStringLiteral("Identify EDT file"));

        // Built directly, not through MakeWindow(), as the box is examined together with the
        // Identify list in one test.
        ReadmeDialog readme(DataFolders { { "/nonexistent-quorvane-dir" } });
        auto *text = Control<QPlainTextEdit>(readme, "Text1");
        QVERIFY(text);
        QCOMPARE(text->geometry(), Pixels(120, 120, 6135, 3975));
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text->palette().color(QPalette::Base), kWindowGrey);
        QCOMPARE(text->font().pointSizeF(), 8.25);
        // Fixed pitch, so the readme's indented blocks and tables line up.
        const QFontMetrics metrics(text->font());
        // A narrow and a wide letter take the same width only in a fixed-pitch font; in a
        // proportional one W is far wider than i.
        QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')),
            metrics.horizontalAdvance(QLatin1Char('W')));
        QCOMPARE(text->accessibleName(), QStringLiteral("Readme.txt"));
    }

    // The About, Markup symbols and Readme windows open with their button focused; the Readme box
    // comes second in the tab order.
    void focusAtOpening_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("About") << QStringLiteral("Form3");
        QTest::newRow("Markup") << QStringLiteral("Form7");
        QTest::newRow("Readme") << QStringLiteral("Form8");
    }

    void focusAtOpening()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QDialog> form = MakeWindow(window);
        form->show();
        // focusWidget() is null until one of the application's windows is active, so the test
        // waits here. On a platform that never activates the window, it fails at this line.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // A missing button gives null, which cannot equal the focused widget, so this also covers
        // the lookup.
        QCOMPARE(QApplication::focusWidget(), Control<QPushButton>(*form, "Command1"));
        if (window == QStringLiteral("Form8")) {
            // The key is sent to the widget that has the focus, as real input would be, and has to
            // carry the focus from the button to the text box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Control<QPlainTextEdit>(*form, "Text1"));
        }
    }
};

QTEST_MAIN(WindowDesignTest)
#include "window_design_test.moc"
