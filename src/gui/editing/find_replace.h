#pragma once

#include "document/text_search.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quorvane {

class Session;

// "Find (and replace)...": a window beside the main window, open while the user goes on editing.
// Its buttons search from the caret of the record shown, record after record, wrapping round.
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindDialog(QWidget *parent);

    // What to search for in a document of the set; the field searched when only the current field
    // is.
    SearchOptions Options(int currentField, CharsetId charset) const;
    // The replacement text, in the set's units.
    std::u16string Replacement(CharsetId charset) const;
    bool HasSearchText() const;
    // The message that refuses a character of the search or replacement text that no set can
    // store; empty when there is none.
    QString Unstorable() const;
    // The line under the buttons that tells what the last search or replacement did.
    void ShowStatus(const QString &status);
    // Brings the window up with the search text selected, ready to be typed over.
    void Present();

signals:
    void findNext();
    void findPrevious();
    void replace();
    void replaceAll();

private:
    void PlaceBesideParent();

    QLineEdit *m_find;
    QLineEdit *m_replacement;
    QCheckBox *m_matchCase;
    QCheckBox *m_wholeWords;
    QRadioButton *m_currentField;
    QLabel *m_status;
    bool m_placed = false;
};

// Finds the next (or the previous) match from the caret and selects it in its box, in its record;
// says so in the window when there is none.
void FindMatch(Session &session, FindDialog &dialog, bool backward);

// Replaces the match selected in its box, if it is one, and finds the next; a replacement that
// would make the text longer than its field is not made, and the user is told.
void ReplaceMatch(Session &session, FindDialog &dialog);

// Replaces every match as one step of the history, and tells how many places were replaced and
// how many were not, since their text would not fit its field.
void ReplaceAllMatches(Session &session, FindDialog &dialog);

} // namespace quorvane
