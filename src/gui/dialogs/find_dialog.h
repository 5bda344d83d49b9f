// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/text_search.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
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
    // The first character of the search text, and with replacing of the replacement too, that a
    // document of the set with units up to lastUnit cannot hold; "" when there is none.
    QString Unstorable(bool replacing, CharsetId charset, char16_t lastUnit) const;
    // The line under the buttons that tells what the last search or replacement did.
    void ShowStatus(const QString &status);
    // Brings the window up with the search text selected, ready to be typed over; a selection of
    // one line (the text selected in the box), when given, becomes the search text.
    void Present(const QString &selection = {});
    // "Current field" names the field it searches.
    void NameCurrentField(const QString &caption);
    // The buttons work while a document is open.
    void SetSearchable(bool searchable);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    QList<QPushButton *> m_searchButtons;
    bool m_placed = false;
};

} // namespace quorvane
