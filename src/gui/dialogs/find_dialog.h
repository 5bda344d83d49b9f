#pragma once

#include "document/text_search.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quorvane {

// "Find (and replace)...": a window beside the main window, open while the user goes on editing.
// It tells what its buttons ask for; the editing commands search and replace.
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

} // namespace quorvane
