// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/field_box.h"

#include "support/qt_code_page.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

namespace quorvane {

namespace {

// The part of a text that changed: from start, length characters of the old text became
// replacement.
struct TextChange
{
    qsizetype Start = 0;
    qsizetype Length = 0;
    QString Replacement;
};

TextChange Difference(const QString &before, const QString &after)
{
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The suffix may use only what the prefix left of the shorter text, or a character would count
    // twice: from "aa" to "a" the prefix is 1 and the suffix 0, so one character goes; a suffix of
    // 1 would make the change look empty.
    while (suffix < shorter - prefix
        && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    // Everything between the first and the last difference is one change: "aXbYc" to "abc" has
    // prefix 1 and suffix 1, which gives start 1, length 3 and replacement "b".
    return { prefix, before.size() - prefix - suffix,
        after.mid(prefix, after.size() - prefix - suffix) };
}

// The document keeps every other cursor, the box's caret among them, in place around the edit.
void Apply(QPlainTextEdit &box, const TextChange &change)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(static_cast<int>(change.Start));
    // Selecting the old part makes insertText replace it, as an edit the box can undo; setting the
    // whole text would clear its undo history.
    cursor.setPosition(static_cast<int>(change.Start + change.Length), QTextCursor::KeepAnchor);
    cursor.insertText(change.Replacement);
}

void Apply(QLineEdit &box, const TextChange &change)
{
    // The caret is worked out before setSelection moves it. When "abXcd" loses its X (start 2,
    // length 1), a caret at 3 goes to 2; one inside the changed part goes to its start, and one
    // before it stays.
    qsizetype caret = box.cursorPosition();
    if (caret >= change.Start + change.Length)
        caret += change.Replacement.size() - change.Length;
    else if (caret > change.Start)
        caret = change.Start;
    box.setSelection(static_cast<int>(change.Start), static_cast<int>(change.Length));
    box.insert(change.Replacement);
    box.setCursorPosition(static_cast<int>(caret));
}

} // namespace

QString BoxText(const QWidget &box)
{
    if (const auto *multiLine = qobject_cast<const QPlainTextEdit *>(&box)) {
        // The raw text keeps no-break spaces, which the plain text would turn into blanks.
        QString text = multiLine->document()->toRawText();
        // One character replaces one character, so places in this text are also cursor positions
        // in the document, on which Apply relies.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return text;
    }
    return qobject_cast<const QLineEdit *>(&box)->text();
}

void SetBoxText(QWidget &box, const QString &text)
{
    // Setting an equal text again would still lose the caret's place and the box's undo history.
    if (BoxText(box) == text)
        return;
    if (auto *multiLine = qobject_cast<QPlainTextEdit *>(&box))
        multiLine->setPlainText(text);
    else
        qobject_cast<QLineEdit *>(&box)->setText(text);
}

BoxSelection SelectionOf(const QWidget &box)
{
    if (const auto *multiLine = qobject_cast<const QPlainTextEdit *>(&box)) {
        const QTextCursor cursor = multiLine->textCursor();
        return { cursor.selectionStart(), cursor.selectionEnd() };
    }
    const auto &singleLine = *qobject_cast<const QLineEdit *>(&box);
    // Without a selection, QLineEdit gives -1 as its start, so the caret is returned as an empty
    // selection, as a QTextCursor does.
    if (!singleLine.hasSelectedText())
        return { singleLine.cursorPosition(), singleLine.cursorPosition() };
    return { singleLine.selectionStart(), singleLine.selectionEnd() };
}

void SelectInBox(QWidget &box, int start, int length)
{
    if (auto *multiLine = qobject_cast<QPlainTextEdit *>(&box)) {
        QTextCursor cursor = multiLine->textCursor();
        // The anchor goes to start and the caret to the end, so the end is what is scrolled into
        // view.
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        multiLine->setTextCursor(cursor);
        multiLine->ensureCursorVisible();
        return;
    }
    qobject_cast<QLineEdit *>(&box)->setSelection(start, length);
}

StorableText KeepStorableCharacters(QWidget &box, CharsetId charset, char16_t lastUnit)
{
    const QString text = BoxText(box);
    StorableText stored = StorableUnits(text, charset, lastUnit);
    // A text that can be stored whole leaves the box untouched.
    if (!stored.Refused)
        return stored;
    // The kept units are turned back into text, so the difference is just what was left out.
    const TextChange change = Difference(text, UnitsToQString(stored.Units, charset));
    // The box's own change signals are held back, so the correction does not call their handlers
    // again; the caller gets the kept units, and the first refused character, from the return
    // value.
    const QSignalBlocker blocker(box);
    if (auto *multiLine = qobject_cast<QPlainTextEdit *>(&box))
        Apply(*multiLine, change);
    else
        Apply(*qobject_cast<QLineEdit *>(&box), change);
    return stored;
}

} // namespace quorvane
