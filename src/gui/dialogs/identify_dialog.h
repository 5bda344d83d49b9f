// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QKeyEvent;
class QListWidget;
class QLabel;
class QPushButton;

namespace quorvane {

class Catalogue;

// The "Identify EDT file" dialog: the user picks a file type by hand. Loaded once at start-up,
// shown modally many times; its list, highlight, labels and Ok state carry over between showings.
class IdentifyDialog : public QDialog
{
    Q_OBJECT

public:
    // The catalogue must outlive the dialog; its entries give the labels of the highlighted row.
    explicit IdentifyDialog(const Catalogue &catalogue, QWidget *parent = nullptr);

    // Appends the rows at once; start-up adds the file-type names in catalogue order.
    void AddTypeNames(const QStringList &names);
    // Highlights a row as a click would; -1 highlights none.
    void HighlightRow(int row);
    // The chosen entry number (row + 1) after Ok, 0 after Cancel, Esc or Ok with no row.
    int SelectedTypeIndex() const { return m_selectedTypeIndex; }

    // Ok: the highlighted row's entry number becomes the choice; the dialog hides.
    void accept() override;
    // Cancel: no choice; the dialog hides.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The captions and the two value labels of the highlighted entry.
    void AddEntryLabels();
    // The entry number of the highlighted row, 0 when none.
    int HighlightedEntry() const;
    void ShowHighlightedEntry();
    // Highlights the first row for a key that would otherwise pass over it; true when it did.
    bool HighlightFirstRowFor(const QKeyEvent &key);

    const Catalogue &m_catalogue;
    QListWidget *m_list = nullptr;
    QLabel *m_filename = nullptr;
    QLabel *m_records = nullptr;
    QPushButton *m_ok = nullptr;
    int m_selectedTypeIndex = 0;
};

} // namespace quorvane
