// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_events.h"

#include "dice.h"
#include "plausible_text.h"

#include "support/running_drag.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDrag>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

namespace quorvane {

namespace {

// A menu opened from a dialog lies above it, so the popup is asked for before the modal window.
// The answer holds only until the next event, which may open or close either; SendMouse asks again
// when its window is gone.
QWidget &Top(QMainWindow &main)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return *popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return *modal;
    return main;
}

QString NameOf(const QObject &object)
{
    return object.objectName().isEmpty() ? QString(QLatin1String(object.metaObject()->className()))
                                         : object.objectName();
}

QString PointText(QPoint point)
{
    return QString::number(point.x()) + QLatin1Char(',') + QString::number(point.y());
}

// The text with control and format characters as \u escapes, for the log.
QString Shown(const QString &text)
{
    QString shown = QStringLiteral("\"");
    for (const char32_t codePoint : text.toUcs4()) {
        const auto category = QChar::category(codePoint);
        if (category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            shown += QStringLiteral("\\u")
                + QString::number(static_cast<uint>(codePoint), 16).rightJustified(4, u'0');
        else
            shown += QString::fromUcs4(&codePoint, 1);
    }
    return shown + QLatin1Char('"');
}

QString ButtonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    default:
        return QStringLiteral("middle");
    }
}

// The commands of the menus and their submenus that a user can choose now.
void CollectCommands(const QList<QAction *> &actions, QList<QAction *> &commands)
{
    for (QAction *action : actions) {
        // Skipping the action of a hidden or disabled submenu leaves out everything below it as
        // well.
        if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
            continue;
        if (action->menu())
            CollectCommands(action->menu()->actions(), commands);
        else
            commands.append(action);
    }
}

// The widgets SomeWidget prefers. The splitter bar has no type of its own to test here, so it is
// known by its object name, the same one DragSplitter looks for.
bool TakesInput(const QWidget &widget)
{
    return qobject_cast<const QAbstractButton *>(&widget)
        || qobject_cast<const QLineEdit *>(&widget) || qobject_cast<const QPlainTextEdit *>(&widget)
        || qobject_cast<const QAbstractItemView *>(&widget)
        || qobject_cast<const QMenuBar *>(&widget) || widget.objectName() == u"Sizer";
}

struct KeyStroke
{
    int Key;
    Qt::KeyboardModifiers Modifiers;
    // What the key event carries as typed text, empty for keys that type nothing. Ctrl with a
    // letter gives the letter's place in the alphabet: Ctrl+C carries U+0003.
    const char16_t *Text;
};

// Keys that move, select, delete, confirm and cancel, and the shortcuts of cut, copy, paste, undo
// and redo, Shift+Insert among them.
const KeyStroke kKeys[] = {
    { Qt::Key_Left, {}, u"" },
    { Qt::Key_Right, {}, u"" },
    { Qt::Key_Up, {}, u"" },
    { Qt::Key_Down, {}, u"" },
    { Qt::Key_Home, {}, u"" },
    { Qt::Key_End, {}, u"" },
    { Qt::Key_PageUp, {}, u"" },
    { Qt::Key_PageDown, {}, u"" },
    { Qt::Key_Backspace, {}, u"\b" },
    { Qt::Key_Delete, {}, u"\x7f" },
    { Qt::Key_Tab, {}, u"\t" },
    { Qt::Key_Backtab, Qt::ShiftModifier, u"" },
    { Qt::Key_Return, {}, u"\r" },
    { Qt::Key_Enter, Qt::KeypadModifier, u"\r" },
    { Qt::Key_Escape, {}, u"\x1b" },
    { Qt::Key_Space, {}, u" " },
    { Qt::Key_Insert, {}, u"" },
    { Qt::Key_Menu, {}, u"" },
    { Qt::Key_F1, {}, u"" },
    { Qt::Key_F10, {}, u"" },
    { Qt::Key_Alt, {}, u"" },
    { Qt::Key_F, Qt::AltModifier, u"f" },
    { Qt::Key_F4, Qt::AltModifier, u"" },
    { Qt::Key_Return, Qt::ControlModifier, u"\r" },
    { Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, u"\r" },
    { Qt::Key_A, Qt::ControlModifier, u"\x01" },
    { Qt::Key_C, Qt::ControlModifier, u"\x03" },
    { Qt::Key_V, Qt::ControlModifier, u"\x16" },
    { Qt::Key_X, Qt::ControlModifier, u"\x18" },
    { Qt::Key_Z, Qt::ControlModifier, u"\x1a" },
    { Qt::Key_Y, Qt::ControlModifier, u"\x19" },
    { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, u"\x1a" },
    { Qt::Key_Insert, Qt::ShiftModifier, u"" },
    { Qt::Key_Insert, Qt::ControlModifier, u"" },
    { Qt::Key_Delete, Qt::ShiftModifier, u"\x7f" },
    { Qt::Key_Home, Qt::ControlModifier, u"" },
    { Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, u"" },
    { Qt::Key_Left, Qt::ShiftModifier, u"" },
    { Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, u"" },
    { Qt::Key_Down, Qt::ShiftModifier, u"" },
};

// The key a keyboard sends for a character: its capital's code for Latin-1, none beyond.
int KeyOf(char32_t character)
{
    if (character < 0x20 || (character >= 0x7F && character < 0xA0) || character > 0xFF)
        return Qt::Key_unknown;
    // For 'a' this gives 0x41, which is Qt::Key_A. A Latin-1 letter can have its capital outside
    // Latin-1, as ÿ (U+00FF) has U+0178, so the result is checked once more.
    const char16_t capital = QChar(static_cast<char16_t>(character)).toUpper().unicode();
    return capital <= 0xFF ? static_cast<int>(capital) : static_cast<int>(Qt::Key_unknown);
}

// The clipboard and the selection hold text, or nothing at all when it is "".
void SetClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    for (const QClipboard::Mode mode : { QClipboard::Clipboard, QClipboard::Selection }) {
        // The selection exists only on some platforms, such as X11; elsewhere the clipboard alone
        // is set.
        if (mode == QClipboard::Selection && !clipboard->supportsSelection())
            continue;
        if (text.isEmpty())
            clipboard->clear(mode);
        else
            clipboard->setText(text, mode);
    }
}

} // namespace

// Text for the clipboard is drawn from the same dice as the actions, so a seed replays a round
// only together with the same emptyClipboard: with true, nothing is drawn here and the first
// action gets the first roll.
RandomEvents::RandomEvents(Dice &dice, bool emptyClipboard, Announcer announce)
    : m_dice(dice)
    , m_emptyClipboard(emptyClipboard)
    , m_announce(std::move(announce))
{
    // Each round starts from a clipboard of its own, so that its seed replays it.
    SetClipboard(m_emptyClipboard ? QString() : ClipboardText());
}

// The actions build their whole description and announce it before they send anything. An event
// may destroy the widgets named in it, and after a crash the last announcement tells which action
// was under way.
void RandomEvents::Announce(const QString &what) { m_announce(what); }

void RandomEvents::SendOne(QMainWindow &main)
{
    // Far apart from the last action, so no two clicks make a double click by chance.
    m_timestamp += 1000;
    // GoOnDragging and SendMouse have no window argument to start from when theirs is gone; they
    // find the one on top through this.
    m_main = &main;
    if (RunningDrag()) {
        GoOnDragging();
        return;
    }
    QWidget &top = Top(main);
    // A different window on top starts the count anew, so each dialog or menu gets some random
    // actions before it is likely to be dismissed.
    if (m_top != &top) {
        m_top = &top;
        m_actionsOnTop = 0;
    }
    ++m_actionsOnTop;
    const bool onMain = &top == &main;
    // The chance grows with each action on the same popup or dialog: 1/30 at the first, one half
    // at the 15th, and 0.9 from the 27th on. This keeps a round from staying in one dialog, and
    // the main window is never dismissed here.
    if (!onMain && m_dice.Chance(std::min(0.9, m_actionsOnTop / 30.0))) {
        Dismiss(top);
        return;
    }
    // Splitter drags, resizing and menu commands have weight 0 while a popup or dialog is on top,
    // as they act on the main window. The weights add up to 101 on the main window and to 80
    // elsewhere, so a plain click has 30 chances in 101 or 30 in 80.
    switch (m_dice.Weighted(
        { 30, 4, 4, 18, 18, 3, onMain ? 4 : 0, onMain ? 3 : 0, onMain ? 14 : 0, 3 })) {
    case 0:
        Click(top, 1);
        return;
    case 1:
        Click(top, 2);
        return;
    case 2:
        Drag(top);
        return;
    case 3:
        PressKey(top);
        return;
    case 4:
        Type(top);
        return;
    case 5:
        Wheel(top);
        return;
    case 6:
        DragSplitter(main);
        return;
    case 7:
        Resize(top);
        return;
    case 8:
        RunMenuCommand(main);
        return;
    default:
        ChangeClipboard();
        return;
    }
}

// Closes one window per call, popups first, and returns false once neither a popup nor a modal
// window is left. True means only that there was something to close: a window may refuse, so a
// loop over this call needs a limit of its own.
bool RandomEvents::CloseTop()
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // Rejecting ends a dialog's exec() with the result of a cancel.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        return true;
    }
    return false;
}

void RandomEvents::CancelDrag(QMainWindow &main)
{
    // To the window the drag runs in: the window system gives nothing to one a dialog blocks.
    QWindow *window = DragWindow(main);
    SendKey(window, Qt::Key_Escape, {}, QStringLiteral("\x1b"));
    // Esc leaves m_buttons as it was. Each button still held is released, so that later moves do
    // not count as dragging; SendMouse clears the bit even when it finds no window to send to.
    for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton }) {
        if (m_buttons & button)
            SendMouse(window, QPoint(1, 1), button, QEvent::MouseButtonRelease, {});
    }
}

QWindow *RandomEvents::DragWindow(QMainWindow &main)
{
    const QDrag *drag = RunningDrag();
    const auto *source = drag ? qobject_cast<const QWidget *>(drag->source()) : nullptr;
    // Child widgets usually have no QWindow of their own, so the source's top-level widget is
    // asked. Without a drag, or with a source that is no widget, the window on top serves. The
    // result may be null when that window has not been created yet.
    return source ? source->window()->windowHandle() : Top(main).windowHandle();
}

void RandomEvents::Click(QWidget &top, int clicks)
{
    QWidget &widget = SomeWidget(top);
    const QPoint at = SomePoint(top, widget);
    // Only the left button makes double clicks here; a single click may use any of the three.
    const Qt::MouseButton button = clicks == 2 ? Qt::LeftButton : SomeButton();
    const Qt::KeyboardModifiers modifiers = SomeModifiers();
    const QString what = (clicks == 2 ? QStringLiteral("double click ") : QStringLiteral("click "))
        + ButtonName(button) + QStringLiteral(" at ") + PointText(at) + QStringLiteral(" on ")
        + NameOf(widget) + QStringLiteral(" of ") + NameOf(top);
    Announce(what);
    // A click may delete the window, and the guarded pointer then turns null and ends the loop. A
    // window merely hidden stays in the loop, and SendMouse passes its events on to the window on
    // top.
    const QPointer<QWindow> window = top.windowHandle();
    for (int click = 0; click < clicks && window; ++click) {
        // SendMouse moves the clock on by 10 ms per event, so the second press comes 20 ms after
        // the first, close enough for Qt to make a double click of the two.
        SendMouse(window, at, button, QEvent::MouseButtonPress, modifiers);
        SendMouse(window, at, button, QEvent::MouseButtonRelease, modifiers);
    }
    return;
}

void RandomEvents::Drag(QWidget &top)
{
    QWidget &from = SomeWidget(top);
    const QPoint start = SomePoint(top, from);
    const QPoint end = SomePoint(top, SomeWidget(top));
    const QString what = QStringLiteral("drag from ") + PointText(start) + QStringLiteral(" on ")
        + NameOf(from) + QStringLiteral(" to ") + PointText(end);
    Announce(what);
    const QPointer<QWindow> window = top.windowHandle();
    // The press puts the left button into m_buttons and the moves below carry it along. That is
    // what makes them a drag and not mere pointing, though the moves themselves name no button.
    SendMouse(window, start, Qt::LeftButton, QEvent::MouseButtonPress, {});
    // The moves divide the way evenly: from 10,10 to 40,70 in three steps they go to 20,30, then
    // 30,50, then 40,70. Multiplying before dividing makes the last one land exactly on the end.
    const int steps = m_dice.Between(1, 6);
    for (int step = 1; step <= steps; ++step)
        SendMouse(
            window, start + (end - start) * step / steps, Qt::NoButton, QEvent::MouseMove, {});
    SendMouse(window, end, Qt::LeftButton, QEvent::MouseButtonRelease, {});
}

// Sends a left release straight to the viewport of each multi-line box, so that one still taking
// the button as held lets go. It reaches boxes in hidden windows too, and leaves m_buttons and
// m_pressWindow as they are.
void RandomEvents::LetGoOfBoxes()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>()) {
            const QPointF at(1, 1);
            QMouseEvent release(QEvent::MouseButtonRelease, at, box->viewport()->mapToGlobal(at),
                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(box->viewport(), &release);
        }
}

// While a drag runs, the window system has grabbed the pointer and the drag takes every key: the
// user can only move the pointer, let the button go (a drop) or press Esc. Closing or resizing a
// window or choosing a menu item cannot happen then.
void RandomEvents::GoOnDragging()
{
    QWindow *window = DragWindow(*m_main);
    if (!window)
        return;
    // Up to 20 pixels beyond each edge: in a window 300 wide, x runs from -20 to 320, so a drag
    // can also leave the window and be dropped outside.
    const QPoint at(
        m_dice.Between(-20, window->width() + 20), m_dice.Between(-20, window->height() + 20));
    // Six chances in nine go on moving and three try to end the drag, so it takes about three of
    // these actions on average.
    switch (m_dice.Weighted({ 6, 2, 1 })) {
    case 0:
        Announce(QStringLiteral("drag on to ") + PointText(at));
        SendMouse(window, at, Qt::NoButton, QEvent::MouseMove, {});
        return;
    case 1:
        Announce(QStringLiteral("drop at ") + PointText(at));
        SendMouse(window, at, Qt::LeftButton, QEvent::MouseButtonRelease, {});
        return;
    default:
        Announce(QStringLiteral("Esc to end the drag"));
        SendKey(window, Qt::Key_Escape, {}, QStringLiteral("\x1b"));
        return;
    }
}

void RandomEvents::DragSplitter(QMainWindow &main)
{
    auto *sizer = main.findChild<QWidget *>(QStringLiteral("Sizer"));
    // Without a visible splitter bar the turn becomes a plain click, so the action is not lost.
    if (!sizer || !sizer->isVisible()) {
        Click(main, 1);
        return;
    }
    // Starts in the middle of the bar's width and anywhere along its height, in the main window's
    // coordinates. The inner max keeps the range valid for a bar of height 0.
    const QPoint start = sizer->mapTo(
        &main, QPoint(sizer->width() / 2, m_dice.Between(0, std::max(0, sizer->height() - 1))));
    // SomeButton picks the left button three times in four as well, so it is left in 95 of 100
    // drags: 0.8 + 0.2 * 0.75.
    const Qt::MouseButton button = m_dice.Chance(0.8) ? Qt::LeftButton : SomeButton();
    QList<QPoint> moves;
    QString what = QStringLiteral("splitter drag ") + ButtonName(button) + QStringLiteral(" from ")
        + PointText(start) + QStringLiteral(" to x");
    // All moves are drawn before the press, so the announcement can list them. There is at least
    // one, which the release below relies on when it takes the last. In a window 800 wide, x runs
    // from -100 to 900, past both ends of the splitter's range.
    for (int step = m_dice.Between(1, 5); step > 0; --step) {
        moves.append(
            QPoint(m_dice.Between(-100, main.width() + 100), start.y() + m_dice.Between(-20, 20)));
        what += QLatin1Char(' ') + QString::number(moves.back().x());
    }
    Announce(what);
    const QPointer<QWindow> window = main.windowHandle();
    SendMouse(window, start, button, QEvent::MouseButtonPress, {});
    for (const QPoint at : moves)
        SendMouse(window, at, Qt::NoButton, QEvent::MouseMove, {});
    SendMouse(window, moves.back(), button, QEvent::MouseButtonRelease, {});
}

void RandomEvents::PressKey(QWidget &top)
{
    const KeyStroke &stroke = kKeys[m_dice.Below(static_cast<int>(std::size(kKeys)))];
    const QString what = QStringLiteral("key ")
        + QKeySequence(stroke.Key | stroke.Modifiers).toString() + QStringLiteral(" to ")
        + NameOf(top);
    Announce(what);
    // The key goes to the window, and Qt hands it to the widget that has the focus there.
    SendKey(top.windowHandle(), stroke.Key, stroke.Modifiers, QString::fromUtf16(stroke.Text));
    return;
}

void RandomEvents::Type(QWidget &top)
{
    QString text;
    // The length is drawn once: from 1 to 6 picks in four of five cases, otherwise from 1 to 24. A
    // pick may be a tag of four characters.
    for (int length = m_dice.Between(1, m_dice.Chance(0.8) ? 6 : 24); length > 0; --length)
        text += PlausibleCharacter(m_dice);
    // Null when nothing in the window has had the focus; the text then goes to the window by key
    // events only.
    QWidget *focus = top.focusWidget();
    if (focus && focus->testAttribute(Qt::WA_InputMethodEnabled) && m_dice.Chance(0.1)) {
        // An input method commits the whole text at once, past the key filters.
        const QString what = QStringLiteral("input method commits ") + Shown(text)
            + QStringLiteral(" to ") + NameOf(*focus);
        Announce(what);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(focus, &commit);
        return;
    }
    // Often over what the box holds, as a user shortens a text that is too long.
    const bool overAll = m_dice.Chance(0.3);
    const QString what = (overAll ? QStringLiteral("select all, type ") : QStringLiteral("type "))
        + Shown(text) + QStringLiteral(" to ") + (focus ? NameOf(*focus) : NameOf(top));
    Announce(what);
    const QPointer<QWindow> window = top.windowHandle();
    // With everything selected, the first character typed replaces the old text.
    if (overAll)
        SendKey(window, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    for (const char32_t character : text.toUcs4()) {
        // A typed blank is also the Space key, which presses a focused button and may close the
        // window halfway through the text. The rest is dropped then.
        if (!window)
            break;
        const int key = KeyOf(character);
        // Shift goes with capital letters only. A sign such as ! is sent without it, as the
        // event's text says what is typed.
        const bool capital = QChar::isUpper(character);
        SendKey(window, key, capital ? Qt::ShiftModifier : Qt::NoModifier,
            QString::fromUcs4(&character, 1));
    }
}

void RandomEvents::Wheel(QWidget &top)
{
    QWidget &widget = SomeWidget(top);
    // SomePoint answers in the coordinates of top, but this event is sent to the widget itself and
    // not through the window, so the point is mapped back.
    const QPoint local = widget.mapFrom(&top, SomePoint(top, widget));
    // Qt counts wheel turns in eighths of a degree. 120 is one notch of a common mouse wheel, and
    // 15 an eighth of a notch, as finer devices send it.
    const int delta = (m_dice.Chance(0.5) ? 1 : -1) * (m_dice.Chance(0.8) ? 120 : 15);
    const QString what = QStringLiteral("wheel ") + QString::number(delta) + QStringLiteral(" on ")
        + NameOf(widget);
    Announce(what);
    QWheelEvent wheel(QPointF(local), QPointF(widget.mapToGlobal(local)), QPoint(),
        QPoint(0, delta), m_buttons, SomeModifiers(), Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
    return;
}

void RandomEvents::Resize(QWidget &top)
{
    // One time in ten a tiny size, smaller than the contents need. Qt holds a widget to its
    // minimum and maximum size, so the window may end up with another size than the one announced.
    const QSize size = m_dice.Chance(0.1)
        ? QSize(m_dice.Between(1, 120), m_dice.Between(1, 120))
        : QSize(m_dice.Between(200, 1600), m_dice.Between(150, 1200));
    const QString what = QStringLiteral("resize ") + NameOf(top) + QStringLiteral(" to ")
        + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
    Announce(what);
    top.resize(size);
    return;
}

void RandomEvents::RunMenuCommand(QMainWindow &main)
{
    QList<QAction *> commands;
    // Collected anew each time, since commands are enabled and disabled as the program runs.
    CollectCommands(main.menuBar()->actions(), commands);
    if (commands.isEmpty()) {
        Click(main, 1);
        return;
    }
    QAction *command = commands.at(m_dice.Below(static_cast<int>(commands.size())));
    const QString what = QStringLiteral("menu ") + command->objectName() + QStringLiteral(" (")
        + command->text() + QLatin1Char(')');
    Announce(what);
    // Runs the command before returning. If it opens a dialog with exec(), this call lasts until
    // that dialog closes, so nothing below may rely on the action or the menus being unchanged.
    command->trigger();
    return;
}

void RandomEvents::ChangeClipboard()
{
    // Only a round begun with an empty clipboard empties it again, about every second time. In the
    // other rounds the clipboard always gets text, as ClipboardText never returns an empty string.
    if (m_emptyClipboard && m_dice.Chance(0.5)) {
        Announce(QStringLiteral("clipboard emptied"));
        SetClipboard({});
        return;
    }
    const QString text = ClipboardText();
    Announce(QStringLiteral("clipboard holds ") + Shown(text));
    SetClipboard(text);
}

QString RandomEvents::ClipboardText()
{
    QString text;
    // At least one pick, because SetClipboard takes an empty text as the order to clear.
    for (int length = m_dice.Between(1, 30); length > 0; --length)
        text += PlausibleCharacter(m_dice);
    return text;
}

void RandomEvents::Dismiss(QWidget &top)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : top.findChildren<QAbstractButton *>()) {
        // Buttons in child windows of this one are left out, as their positions do not belong to
        // it.
        if (button->isVisible() && button->isEnabled() && button->window() == &top)
            buttons.append(button);
    }
    // With no button to click, the weight 0 keeps the second case, which needs one, from being
    // chosen; Esc then has four chances in six. None of the three ways is sure to work, as the
    // button may be one that closes nothing. SendOne goes on counting and soon tries again.
    switch (m_dice.Weighted({ 4, buttons.isEmpty() ? 0 : 4, 2 })) {
    case 0: {
        const QString what = QStringLiteral("Esc to dismiss ") + NameOf(top);
        Announce(what);
        SendKey(top.windowHandle(), Qt::Key_Escape, {}, QStringLiteral("\x1b"));
        return;
    }
    case 1: {
        QAbstractButton &button = *buttons.at(m_dice.Below(static_cast<int>(buttons.size())));
        // The click goes through the window at the button's centre, as a user's would, so whatever
        // covers the button there gets it instead.
        const QPoint at = button.mapTo(&top, button.rect().center());
        const QString what = QStringLiteral("click ") + NameOf(button) + QStringLiteral(" (")
            + button.text() + QStringLiteral(") to dismiss ") + NameOf(top);
        Announce(what);
        const QPointer<QWindow> window = top.windowHandle();
        SendMouse(window, at, Qt::LeftButton, QEvent::MouseButtonPress, {});
        SendMouse(window, at, Qt::LeftButton, QEvent::MouseButtonRelease, {});
        return;
    }
    default: {
        const QString what = QStringLiteral("close box of ") + NameOf(top);
        Announce(what);
        // Goes through the window's closeEvent, which may refuse. A window that deletes itself on
        // closing may be gone soon after, so nothing here uses it any more.
        top.close();
        return;
    }
    }
}

QWidget &RandomEvents::SomeWidget(QWidget &top)
{
    // The window itself is on the list from the start, so there is something to choose even
    // without a visible child.
    QList<QWidget *> all { &top };
    QList<QWidget *> inputs;
    for (QWidget *child : top.findChildren<QWidget *>()) {
        // Dialogs are found as children of their parent window too, but they are windows of their
        // own with other coordinates. A widget of empty size has no point to aim at.
        if (!child->isVisible() || child->window() != &top || child->rect().isEmpty())
            continue;
        all.append(child);
        if (TakesInput(*child))
            inputs.append(child);
    }
    // The other 40 in 100 choose from all widgets, the inputs among them. With 3 inputs among 10
    // widgets, an input is chosen 72 times in 100: 0.6 + 0.4 * 0.3.
    const QList<QWidget *> &from = !inputs.isEmpty() && m_dice.Chance(0.6) ? inputs : all;
    return *from.at(m_dice.Below(static_cast<int>(from.size())));
}

QPoint RandomEvents::SomePoint(QWidget &top, QWidget &widget)
{
    // One time in twenty the point ignores the widget and lies anywhere in the window or up to 30
    // pixels beyond it.
    if (m_dice.Chance(0.05))
        return QPoint(
            m_dice.Between(-30, top.width() + 30), m_dice.Between(-30, top.height() + 30));
    const QPoint inside(m_dice.Between(0, std::max(0, widget.width() - 1)),
        m_dice.Between(0, std::max(0, widget.height() - 1)));
    // The widget must be top or lie within it, as mapTo requires. The answer is in the coordinates
    // of top, which the mouse events are sent in.
    return widget.mapTo(&top, inside);
}

void RandomEvents::SendMouse(QWindow *window, QPoint position, Qt::MouseButton button, int type,
    Qt::KeyboardModifiers modifiers)
{
    // Qt expects the state after the change: a press already includes its own button, and a
    // release no longer does. The state is updated before any early return, so it stays right even
    // when no window gets the event.
    if (type == QEvent::MouseButtonPress)
        m_buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        m_buttons &= ~button;
    // The window system sends nothing to a window no longer shown, such as a menu the first click
    // of a double click closed: the rest goes to the window on top now, at the same place.
    QPointF global = window ? window->mapToGlobal(QPointF(position)) : QPointF(position);
    // The place on the screen was worked out above from the old window, before it is replaced
    // here. When that window is already deleted, the position is taken as a screen position as it
    // stands.
    if ((!window || !window->isVisible()) && m_main) {
        window = Top(*m_main).windowHandle();
        if (!window)
            return;
    }
    // The window that got the press gets the release too, wherever the pointer is: the window
    // system grabs the pointer for it while a button is held.
    if (type == QEvent::MouseButtonRelease && m_pressWindow && m_pressWindow->isVisible())
        window = m_pressWindow;
    if (!window)
        return;
    // Noted only now, after the window may have been replaced, so that it is the one that really
    // got the press. With several buttons held, the latest press decides.
    if (type == QEvent::MouseButtonPress)
        m_pressWindow = window;
    m_timestamp += 10;
    // The local position is worked out again from the screen position, as the window may no longer
    // be the one the caller measured in.
    qt_handleMouseEvent(window, window->mapFromGlobal(global), global, m_buttons, button,
        static_cast<QEvent::Type>(type), modifiers, m_timestamp);
}

void RandomEvents::SendKey(
    QWindow *window, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // The press alone can destroy the window, as Esc may do to a dialog, so the pointer is checked
    // again before the release. A null window is skipped quietly.
    const QPointer<QWindow> target = window;
    if (!target)
        return;
    qt_handleKeyEvent(target, QEvent::KeyPress, key, modifiers, text);
    if (target)
        qt_handleKeyEvent(target, QEvent::KeyRelease, key, modifiers, text);
}

Qt::KeyboardModifiers RandomEvents::SomeModifiers()
{
    // The weights add up to 100: 85 clicks in 100 come without a modifier, 7 with Shift, 6 with
    // Ctrl and 2 with Alt.
    switch (m_dice.Weighted({ 85, 7, 6, 2 })) {
    case 1:
        return Qt::ShiftModifier;
    case 2:
        return Qt::ControlModifier;
    case 3:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

Qt::MouseButton RandomEvents::SomeButton()
{
    // Out of 100, 75 are left, 12 middle and 13 right. The middle button matters for pasting the
    // selection on X11.
    switch (m_dice.Weighted({ 75, 12, 13 })) {
    case 1:
        return Qt::MiddleButton;
    case 2:
        return Qt::RightButton;
    default:
        return Qt::LeftButton;
    }
}

} // namespace quorvane
