// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the main window as it opens: the catalogue messages that stop the program, the
// prepared windows, the menu bar's start state, the panes following the window and the splitter
// following the mouse.

#include "editor_fixture.h"

#include "app/startup.h"
#include "dialogs/about_dialog.h"
#include "dialogs/identify_dialog.h"
#include "files/data_folders.h"
#include "support/palette.h"
#include "support/shown_caption.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <map>

using namespace quorvane;

namespace {

// One line of a menu: objectName, caption ("-" for a separator), enabled, checked.
struct MenuLine
{
    QString Name;
    QString Caption;
    bool Enabled = true;
    bool Checked = false;
};

// The lines come in the order the menu shows them, so comparing the result checks the order of the
// items as well as their state. An action that is not checkable reports false for Checked.
QList<MenuLine> Lines(const QMenu &menu)
{
    QList<MenuLine> lines;
    for (const QAction *action : menu.actions())
        lines.append(
            { action->objectName(), action->isSeparator() ? QStringLiteral("-") : action->text(),
                action->isEnabled(), action->isChecked() });
    return lines;
}

// Joins the whole menu into one string, so that a failed comparison prints every item at once. A
// disabled Close item, for example, reads "mnuclose Close (disabled)", and a separator reads
// "mnus1 -".
QString Describe(const QList<MenuLine> &lines)
{
    QStringList out;
    for (const MenuLine &line : lines)
        out.append(line.Name + QLatin1Char(' ') + line.Caption
            + (line.Enabled ? QString() : QStringLiteral(" (disabled)"))
            + (line.Checked ? QStringLiteral(" (checked)") : QString()));
    return out.join(QStringLiteral("; "));
}

// x is counted from the widget's own left edge, while y is fixed at 10. The button that causes an
// event and the buttons held during it are separate: a move has no causing button, so what is held
// reaches the widget through buttons alone. sendEvent returns after the event has been handled, so
// callers can check geometry on the next line.
void SendMouse(QWidget &widget, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    const QPointF position(x, 10);
    QMouseEvent event(type, position, widget.mapToGlobal(position),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data feeds its rows to
// the slot of the same name without it. The widgets are looked up by object name through the
// fixture, so renaming one in the window shows up here when the tests run, not when they compile.
class MainWindowTest : public EditorTest
{
    Q_OBJECT

private slots:
    void aCatalogueThatCannotBeReadStopsTheStart_data()
    {
        // present decides whether a file is written at all. The two rows keep a file that is not
        // there apart from one that is there with nothing in it, as each has its own message.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << false
                                 << QStringLiteral("No types.ini in current directory. Look in "
                                                   "readme.txt how to create one.");
        QTest::newRow("empty") << true << QStringLiteral("Error loading types.ini, quitting");
    }

    void aCatalogueThatCannotBeReadStopsTheStart()
    {
        QFETCH(bool, present);
        QFETCH(QString, text);
        TempDir folder;
        if (present)
            folder.write("types.ini", "");
        ScriptedPrompts prompts;
        // The expected question is queued before the start, since StartEditor asks it while it
        // runs. The prompts are this test's own, not the fixture's.
        prompts.ExpectAsk(QStringLiteral("Initialization Error"), text, PromptIcon::Critical,
            PromptButtons::Ok, PromptAnswer::Ok);
        // Counted before the start and compared afterwards, because the fixture may have windows
        // of its own open; a fixed number would depend on them.
        const qsizetype windows = QApplication::topLevelWidgets().size();
        Catalogue catalogue;
        QVERIFY(!StartEditor(DataFolders { { folder.path() } }, catalogue, prompts));
        QVERIFY(prompts.VerifyAllConsumed());
        // No window of its own is left.
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }

    void startUpPreparesTheThreeWindows()
    {
        // With false the window is left unshown, which lets the test look at the prepared state
        // first and call Show() itself further down.
        QVERIFY(Restart(kEditorCatalogue, false));
        MainWindow &editor = Fixture().Editor();
        QCOMPARE(ShownCaption(editor), QStringLiteral("Quorvane"));
        QCOMPARE(editor.accessibleName(), QStringLiteral("Quorvane"));
        QVERIFY(!editor.isVisible());
        QVERIFY(!editor.windowIcon().isNull());
        // The desktop's icon, built in: from the title bar's size to the task switcher's.
        QVERIFY(editor.windowIcon().availableSizes().contains(QSize(16, 16)));
        QVERIFY(editor.windowIcon().availableSizes().contains(QSize(256, 256)));
        // Each size decoded when asked for; one between the rendered sizes is scaled from the next.
        for (const int side : { 16, 48, 40 }) {
            // 16 and 48 stand beside 40 to cover the scaled case. The centre pixel must not be
            // fully transparent, (8, 8) in the 16 pixel image, because a pixmap of the right size
            // could still be blank.
            const QImage drawn = editor.windowIcon().pixmap(side, side).toImage();
            QCOMPARE(drawn.size(), QSize(side, side));
            QVERIFY(drawn.pixelColor(side / 2, side / 2).alpha() > 0);
        }

        auto *types = Fixture().IdentifyControl<QListWidget>("List1");
        QCOMPARE(types->count(), 3);
        // The first type's row carries a file name in brackets after the type's name; the third
        // type's row is the name alone.
        QCOMPARE(types->item(0)->text(), QStringLiteral("Items (items.edt)"));
        QCOMPARE(types->item(2)->text(), QStringLiteral("Three boxes"));
        QVERIFY(!editor.Identify().isVisible());
        QCOMPARE(
            Fixture().AboutControl<QLabel>("Label4")->text(), QStringLiteral("Test catalogue 2"));
        QVERIFY(!editor.About().isVisible());

        QVERIFY(Fixture().Show());
        // The centre of the whole screen, not of the area left free by panels. The distance
        // checked below is the horizontal and vertical offsets added together: 2 and 2 pass, 3 and
        // 2 do not.
        const QPoint screenCentre = editor.screen()->geometry().center();
        // Centred at its design size; the window system's frame may shift it by its width.
        QVERIFY2((editor.frameGeometry().center() - screenCentre).manhattanLength() <= 4,
            "the main window opens centred");
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
    }

    void aCatalogueWithoutSectionsStillStarts()
    {
        // A key that stands before the first section makes no type, and a catalogue without types
        // is no error: the start succeeds with an empty list and no version text.
        QVERIFY(Restart("; nothing but a comment\r\nname=before any section\r\n", false));
        QCOMPARE(Fixture().IdentifyControl<QListWidget>("List1")->count(), 0);
        QCOMPARE(Fixture().AboutControl<QLabel>("Label4")->text(), QString());
    }

    // Texts from the catalogue and from files may hold anything, markup look-alikes included;
    // every label shows them as written.
    void catalogueTextsShowAsWritten()
    {
        QVERIFY(Restart("version=<b>2.0</b>\r\n[a]\r\nname=<i>Letters</i>\r\nfilename=<u>x</u>\r\n"
                        "records=2\r\nrecordnames=<b>one</b>\r\ncontents=<b>Name</b>,8\r\n"
                        "boxheights=0\r\n",
            false));
        MainWindow &editor = Fixture().Editor();
        // Highlighting the row puts the type's file name into Label2, and the new document fills
        // the field caption and the record list. Both must come before the comparisons at the end.
        editor.Identify().HighlightRow(0);
        Fixture().NewDocument(1);
        const QList<QWidget *> windows { &editor, &editor.Identify(), &editor.About() };
        for (const QWidget *window : windows) {
            // A QLabel left at its default format guesses from the text whether it is rich text,
            // so tags in a catalogue value would vanish into formatting. Checking the format of
            // each label found also covers those whose text holds no tags in this test.
            for (const QLabel *label : window->findChildren<QLabel *>())
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
        }
        QCOMPARE(Fixture().AboutControl<QLabel>("Label4")->text(), QStringLiteral("<b>2.0</b>"));
        QCOMPARE(Fixture().IdentifyControl<QLabel>("Label2")->text(), QStringLiteral("<u>x</u>"));
        QCOMPARE(Fixture().Caption(1)->text(), QStringLiteral("<b>Name</b>"));
        // The first record is in row 1, so its row index equals the number in front of its name.
        QCOMPARE(Fixture().List()->item(1)->text(), QStringLiteral("1. <b>one</b>"));
    }

    void theMenuBarOpensInItsStartState()
    {
        const QMenuBar *bar = Fixture().Editor().menuBar();
        // Each title is its object name and its text, with a mark when disabled. Edit is the one
        // menu that starts disabled.
        QStringList titles;
        for (const QAction *title : bar->actions())
            titles.append(title->objectName() + QLatin1Char(' ') + title->text()
                + (title->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
        QCOMPARE(titles,
            QStringList({ QStringLiteral("mnufile File"), QStringLiteral("mnuedit Edit (disabled)"),
                QStringLiteral("mnuops Options"), QStringLiteral("mnuhelp Help") }));

        const auto menu
            = [this](const char *name) { return Describe(Lines(*Fixture().Menu(name))); };
        // These strings fix names, captions, order and state together, so a change to any menu
        // item has to be made here too. The name mnus9 is used for a separator in both the Edit
        // and the Options menu, so a separator is told apart by its menu as well as its name.
        QCOMPARE(menu("mnufile"),
            QStringLiteral("mnunew New...; mnus1 -; mnuopen Open...; mnuclose Close "
                           "(disabled); mnus2 -; mnusave Save (disabled); mnusaveas Save "
                           "as... (disabled); mnus3 -; mnuquit Quit"));
        // Undo and Redo come first; the items wait for a document or a record, adding and
        // removing for good.
        QCOMPARE(menu("mnuedit"),
            QStringLiteral("mnuundo Undo (disabled); mnuredo Redo (disabled); mnus8 -; mnuchanges "
                           "Changes made... (disabled); mnus4 -; mnucut Cut record (disabled); "
                           "mnucopy Copy record (disabled); mnupaste Paste record (disabled); "
                           "mnus5 -; mnuadd Add record(s) (disabled); mnuremove Remove "
                           "record(s) (disabled); mnus6 -; mnufind Find (and replace)... "
                           "(disabled); mnufindnext Find next (disabled); mnufindprev Find "
                           "previous (disabled); mnus9 -; mnunextrecord Next record (disabled); "
                           "mnuprevrecord Previous record (disabled)"));
        // The game's items after the two of the design; the preview pane hidden.
        QCOMPARE(menu("mnuops"),
            QStringLiteral("mnuautoselect Auto-select (checked); mnuiniedit Edit types.ini "
                           "with Notepad; mnucharset Character set (disabled); mnus9 -; "
                           "mnugamefolder Game folder...; mnugameversion Game version; mnupreview "
                           "Game preview"));
        QCOMPARE(menu("mnuhelp"),
            QStringLiteral("mnureadme Readme.txt; mnumarkup Markup symbols...; mnus7 -; "
                           "mnuabout About..."));
        // The platform's standard keys, shown in the menus, or the common key where the platform
        // has none; no item has an access letter.
        struct Keys
        {
            // UnknownKey marks an item for which Qt has no standard key. Its list of bindings is
            // empty, which leads to the key in Otherwise.
            QKeySequence::StandardKey Standard;
            const char *Otherwise;
        };
        // Keyed by the action's object name. An action that is missing from this map is expected
        // to have no shortcut, except mnuredo, which the loop handles apart.
        const std::map<QString, Keys> keys {
            { QStringLiteral("mnunew"), { QKeySequence::New, "" } },
            { QStringLiteral("mnuopen"), { QKeySequence::Open, "" } },
            { QStringLiteral("mnuclose"), { QKeySequence::Close, "" } },
            { QStringLiteral("mnusave"), { QKeySequence::Save, "" } },
            { QStringLiteral("mnusaveas"), { QKeySequence::SaveAs, "Ctrl+Shift+S" } },
            { QStringLiteral("mnuquit"), { QKeySequence::Quit, "Ctrl+Q" } },
            { QStringLiteral("mnuundo"), { QKeySequence::Undo, "" } },
            { QStringLiteral("mnufind"), { QKeySequence::Find, "" } },
            { QStringLiteral("mnufindnext"), { QKeySequence::FindNext, "" } },
            { QStringLiteral("mnupreview"), { QKeySequence::UnknownKey, "F8" } },
            { QStringLiteral("mnufindprev"), { QKeySequence::FindPrevious, "" } },
            { QStringLiteral("mnunextrecord"), { QKeySequence::UnknownKey, "Ctrl+PgDown" } },
            { QStringLiteral("mnuprevrecord"), { QKeySequence::UnknownKey, "Ctrl+PgUp" } },
            { QStringLiteral("mnuchanges"), { QKeySequence::UnknownKey, "Ctrl+Shift+H" } },
            { QStringLiteral("mnucut"), { QKeySequence::UnknownKey, "Ctrl+Shift+X" } },
            { QStringLiteral("mnucopy"), { QKeySequence::UnknownKey, "Ctrl+Shift+C" } },
            { QStringLiteral("mnupaste"), { QKeySequence::UnknownKey, "Ctrl+Shift+V" } },
        };
        for (const QAction *action : bar->findChildren<QAction *>()) {
            const QString name = action->objectName();
            // In Qt an ampersand in an action's text marks the next character as its access
            // letter.
            QVERIFY2(!action->text().contains(QLatin1Char('&')), qPrintable(name));
            if (name == QStringLiteral("mnuredo")) {
                // Redo must offer both keys whatever the platform's own choice is. It may have
                // further ones, so this looks for the two instead of comparing the whole list.
                for (const char *key : { "Ctrl+Shift+Z", "Ctrl+Y" })
                    QVERIFY(action->shortcuts().contains(QKeySequence(QLatin1String(key))));
                continue;
            }
            const auto key = keys.find(name);
            QList<QKeySequence> expected;
            if (key != keys.end()) {
                // The platform's full list is expected, in its order. For mnupreview the list is
                // empty, so F8 is expected; for mnuquit, Ctrl+Q is expected just where the
                // platform has no key for Quit.
                expected = QKeySequence::keyBindings(key->second.Standard);
                if (expected.isEmpty())
                    expected.append(QKeySequence(QLatin1String(key->second.Otherwise)));
            }
            // For an action outside the map, such as mnuabout, expected is still empty here, so a
            // shortcut added without an entry above fails the test.
            QCOMPARE(action->shortcuts(), expected);
        }
        QVERIFY(!Fixture().Action("mnusaveas")->shortcut().isEmpty());
    }

    // The boxes take the pane's font and grey; message boxes and every other window keep the
    // application's font.
    void theFieldBoxesTakeThePanesFontAndGrey()
    {
        // Fields are numbered from 1 to 10, and each has a multi-line and a one-line box; both
        // kinds are checked for the grey.
        const QFont application = QGuiApplication::font();
        for (int field = 1; field <= 10; ++field) {
            QPlainTextEdit *multiLine = Fixture().MultiLineBox(field);
            QVERIFY(multiLine->font() != application);
            // A text document has a default font of its own, which lays out the text. It has to
            // agree with the widget's font, or the text would be drawn in another one.
            QCOMPARE(multiLine->document()->defaultFont(), multiLine->font());
            QCOMPARE(multiLine->palette().color(QPalette::Base), kBoxGrey);
            QCOMPARE(Fixture().SingleLineBox(field)->palette().color(QPalette::Base), kBoxGrey);
        }
    }

    // The boxes are made while the pane's font stands in for the application's, which Qt then
    // counts as the program's own: the application still takes the desktop's font when the
    // theme changes, and the windows made after take it.
    void theApplicationFontFollowsTheDesktopsAfterTheStart()
    {
        const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        // The rest depends on this: the application's font must be the desktop's before the test
        // puts another in its place.
        QCOMPARE(QGuiApplication::font(), desktop);
        // The font the desktop had before the change.
        const auto restore = qScopeGuard([&desktop] { QGuiApplication::setFont(desktop); });
        // Twice the size makes the font differ from the desktop's for certain; a desktop font of
        // 10 points gives 20 here. Without a difference the comparison after the event would prove
        // nothing.
        QFont former = desktop;
        former.setPointSizeF(desktop.pointSizeF() * 2);
        QGuiApplication::setFont(former);
        QEvent themeChange(QEvent::ThemeChange);
        // The event goes straight to the main window and has been handled when the call returns,
        // so the font can be compared without waiting.
        QCoreApplication::sendEvent(&Fixture().Editor(), &themeChange);
        QCOMPARE(QGuiApplication::font(), desktop);
        const QWidget message;
        QCOMPARE(message.font(), desktop);
    }

    void theRecordListAndTheFieldsStartEmpty()
    {
        QListWidget *list = Fixture().List();
        QVERIFY(!list->isEnabled());
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->accessibleName(), QStringLiteral("Records"));
        QCOMPARE(Fixture().Control<QLabel>("label1")->text(), QStringLiteral("Records"));
        for (int field = 1; field <= 10; ++field) {
            // isHidden tells whether the widget itself was hidden. A check of isVisible would also
            // be satisfied by a hidden parent and so say less about the box.
            QVERIFY(Fixture().Caption(field)->isHidden());
            QVERIFY(Fixture().MultiLineBox(field)->isHidden());
            QVERIFY(Fixture().SingleLineBox(field)->isHidden());
        }
        QCOMPARE(Fixture().Control<QWidget>("Sizer")->cursor().shape(), Qt::SizeHorCursor);
    }

    // 15 twips to a pixel: the left pane is 145 pixels wide, the splitter 4, and the right pane
    // takes the rest of the client area's width; all three are as tall as the client area.
    void thePanesFillTheWindowEdgeToEdge()
    {
        MainWindow &editor = Fixture().Editor();
        const QSize inner = editor.centralWidget()->size();
        // Geometry is relative to the parent widget. The splitter starts where the left pane ends,
        // at 145, and the right pane 4 pixels further on, at 149.
        QCOMPARE(Geometry("LeftFrame"), QRect(0, 0, 145, inner.height()));
        QCOMPARE(Geometry("Sizer"), QRect(145, 0, 4, inner.height()));
        QCOMPARE(Geometry("RightFrame"), QRect(149, 0, inner.width() - 149, inner.height()));
        // The list leaves 8 pixels at the left, right and bottom and 24 at the top: 145 - 8 - 8 =
        // 129 wide, and 24 + 8 = 32 less than the client area in height.
        QCOMPARE(Fixture().List()->geometry(), QRect(8, 24, 129, inner.height() - 32));
        // Line10 runs along the bottom pixel row and is one pixel wider than the left pane's 145.
        // Line14's x is the last column of a pane that is inner.width() - 149 wide.
        QCOMPARE(Geometry("Line10"), QRect(0, inner.height() - 1, 146, 1));
        QCOMPARE(Geometry("Line14"), QRect(inner.width() - 150, 0, 1, inner.height() + 1));
    }

    void thePanesFollowTheWindowsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("leftWidth");
        QTest::addColumn<int>("rightWidth");
        // The right pane gets the window's width less 149: 900 - 149 = 751, and 200 - 149 = 51. At
        // 170 it keeps its 51, and the left pane gets 170 - 4 - 51 = 115. At 70 that sum would
        // leave the left pane 15, so the layout reached at 200 stays.
        QTest::newRow("wider: the right pane grows") << 900 << 145 << 751;
        QTest::newRow("narrower: the right pane shrinks") << 200 << 145 << 51;
        QTest::newRow("right pane at its limit: the left gives way") << 170 << 115 << 51;
        QTest::newRow("left pane at its limit too: nothing moves") << 70 << 145 << 51;
    }

    // Each width is reached from 200 pixels, where the right pane is 51 pixels (765 twips) wide.
    void thePanesFollowTheWindowsWidth()
    {
        QFETCH(int, width);
        QFETCH(int, leftWidth);
        QFETCH(int, rightWidth);
        MainWindow &editor = Fixture().Editor();
        // The layout depends on the width the window had before, as the 70 pixel row shows, so
        // each row first settles at 200. The window system may apply a resize later, which is why
        // the widths are waited for. In the row for 200 itself the second resize changes nothing.
        editor.resize(200, 400);
        QTRY_COMPARE(editor.centralWidget()->width(), 200);
        editor.resize(width, 400);
        QTRY_COMPARE(editor.centralWidget()->width(), width);
        QCOMPARE(Geometry("LeftFrame").width(), leftWidth);
        QCOMPARE(Geometry("Sizer").x(), leftWidth);
        // In the 70 pixel row the right pane keeps its place at 149 and so lies beyond the
        // window's edge.
        QCOMPARE(Geometry("RightFrame"),
            QRect(leftWidth + 4, 0, rightWidth, editor.centralWidget()->height()));
    }

    void aLowWindowKeepsThePanesHeights()
    {
        MainWindow &editor = Fixture().Editor();
        const int tall = editor.centralWidget()->height();
        // What the window's height has beyond the client area, so that adding it to a number gives
        // a window with exactly that height inside.
        const int menu = editor.height() - tall;
        editor.resize(editor.width(), menu + 40); // 600 twips inside
        QTRY_COMPARE(editor.centralWidget()->height(), 40);
        // At 40 pixels, 600 twips, the panes keep the height they had. At 41 pixels, 615 twips,
        // they follow the window again, so the limit itself still counts as too low.
        QCOMPARE(Geometry("LeftFrame").height(), tall);
        editor.resize(editor.width(), menu + 41);
        // Waits for the left pane's height instead of the client area's; the right pane is then
        // compared at once.
        QTRY_COMPARE(Geometry("LeftFrame").height(), 41);
        QCOMPARE(Geometry("RightFrame").height(), 41);
    }

    void theSplitterFollowsTheLeftButtonWithinItsLimits()
    {
        MainWindow &editor = Fixture().Editor();
        editor.resize(600, 400);
        QTRY_COMPARE(editor.centralWidget()->width(), 600);
        QWidget &sizer = *Fixture().Control<QWidget>("Sizer");

        // The bar is taken hold of 2 pixels from its left edge, and that offset has to stay under
        // the mouse. A move to 22 therefore shifts it by 20, from 145 to 165.
        SendMouse(sizer, QEvent::MouseButtonPress, 2, Qt::LeftButton);
        SendMouse(sizer, QEvent::MouseMove, 22, Qt::LeftButton);
        QCOMPARE(sizer.x(), 165);
        QCOMPARE(Geometry("LeftFrame").width(), 165);
        QCOMPARE(
            Geometry("RightFrame"), QRect(169, 0, 600 - 169, editor.centralWidget()->height()));

        // With the right button held as well the bar stays put: it follows the left button alone.
        SendMouse(sizer, QEvent::MouseMove, 32, Qt::LeftButton | Qt::RightButton);
        QCOMPARE(sizer.x(), 165);

        // Far to the left the bar stops: the left pane stays wider than 360 twips (24 pixels).
        SendMouse(sizer, QEvent::MouseMove, 2 - 141, Qt::LeftButton);
        // A move past the limit is ignored as a whole, not cut down to the nearest allowed place.
        // 165 - 141 = 24 is refused and the bar stays at 165, while the next move, to 165 - 140 =
        // 25, is taken.
        QCOMPARE(sizer.x(), 165);
        SendMouse(sizer, QEvent::MouseMove, 2 - 140, Qt::LeftButton);
        QCOMPARE(sizer.x(), 25);
        // Far to the right the right pane stays wider than 480 twips (32 pixels).
        SendMouse(sizer, QEvent::MouseMove, 2 + 600 - 4 - 32 - 25, Qt::LeftButton);
        // The refused move would have put the bar at 600 - 4 - 32 = 564 and left the right pane
        // exactly 32 pixels. The 25 subtracted in the move is where the bar stands now, since x is
        // counted from the bar.
        QCOMPARE(sizer.x(), 25);
        // One pixel less puts the bar at 563, and 600 - 563 - 4 = 33 is the narrowest right pane
        // the limit allows.
        SendMouse(sizer, QEvent::MouseMove, 2 + 600 - 4 - 33 - 25, Qt::LeftButton);
        QCOMPARE(sizer.x(), 600 - 4 - 33);
        QCOMPARE(Geometry("RightFrame").width(), 33);
    }

    void theHelpMenuShowsTheInformationWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        // Each row pairs a menu item's object name with the name under which its window is
        // announced to the prompts.
        QTest::newRow("About") << QStringLiteral("mnuabout") << QStringLiteral("Form3");
        QTest::newRow("Markup symbols") << QStringLiteral("mnumarkup") << QStringLiteral("Form7");
        QTest::newRow("Readme") << QStringLiteral("mnureadme") << QStringLiteral("Form8");
    }

    void theHelpMenuShowsTheInformationWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        // The window is modal, so what happens inside it has to be queued before the item is
        // triggered. The callback presses the window's Command1 button.
        Fixture().Prompts().ExpectShowModal(window, [](QDialog &shown) {
            QTest::mouseClick(
                shown.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        // Triggering a disabled action does nothing, so an item that is not enabled would leave
        // the expectation unused and fail the check below.
        Fixture().Action(qPrintable(item))->trigger();
        QVERIFY(Fixture().Prompts().VerifyAllConsumed());
    }

private:
    // The rectangle is in the coordinates of the widget's parent, not of the screen or the window.
    // Control finds the widget by its object name.
    QRect Geometry(const char *name) { return Fixture().Control<QWidget>(name)->geometry(); }
};

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
