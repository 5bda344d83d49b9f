// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class QWindow;

namespace quorvane {

class Dice;

// The user's hands: one plausible action at a time, through the window system's own queue, on the
// window on top: an open menu, else the modal dialog, else the main window. Clicks of every button
// and double clicks anywhere, selecting drags, keys and shortcuts, typing of any characters,
// splitter drags, resizes, menu commands found by walking the menu bar, the clipboard changing.
class RandomEvents
{
public:
    // Told what each action is just before it is sent, for the log of a finding.
    using Announcer = std::function<void(const QString &)>;

    // With emptyClipboard the clipboard starts empty and is left empty as often as it is given
    // text, as when the program that copied has quit; otherwise it always holds text.
    RandomEvents(Dice &dice, bool emptyClipboard, Announcer announce);

    // Sends one action.
    void SendOne(QMainWindow &main);
    // Closes the menu or dialog on top at once; false when only the main window is open.
    static bool CloseTop();
    // Ends a drag as a user can: Esc, then every button let go.
    void CancelDrag(QMainWindow &main);
    // Every multi-line box is told that the mouse button is let go.
    static void LetGoOfBoxes();

private:
    void Click(QWidget &top, int clicks);
    void Drag(QWidget &top);
    void GoOnDragging();
    // The window of the drag's source, where its keys and buttons go; else the window on top.
    QWindow *DragWindow(QMainWindow &main);
    void DragSplitter(QMainWindow &main);
    void PressKey(QWidget &top);
    void Type(QWidget &top);
    void Wheel(QWidget &top);
    void Resize(QWidget &top);
    void RunMenuCommand(QMainWindow &main);
    void ChangeClipboard();
    QString ClipboardText();
    // A user gives up on a dialog or menu sooner or later: Esc, one of its buttons, or the close
    // box of its title bar.
    void Dismiss(QWidget &top);

    void Announce(const QString &what);
    // A visible widget of top's window, top itself included, and a point inside it in top's
    // coordinates.
    QWidget &SomeWidget(QWidget &top);
    QPoint SomePoint(QWidget &top, QWidget &widget);
    void SendMouse(QWindow *window, QPoint position, Qt::MouseButton button, int type,
        Qt::KeyboardModifiers modifiers);
    void SendKey(QWindow *window, int key, Qt::KeyboardModifiers modifiers, const QString &text);
    Qt::KeyboardModifiers SomeModifiers();
    Qt::MouseButton SomeButton();

    Dice &m_dice;
    bool m_emptyClipboard;
    Announcer m_announce;
    Qt::MouseButtons m_buttons;
    int m_timestamp = 0;
    QPointer<QMainWindow> m_main;
    // The window of the last press, which the window system gives the release to.
    QPointer<QWindow> m_pressWindow;
    // How many actions in a row went to the dialog or menu now on top.
    QPointer<QWidget> m_top;
    int m_actionsOnTop = 0;
};

} // namespace quorvane
