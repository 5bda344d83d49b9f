// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/identify_dialog.h"

#include "catalogue/catalogue.h"
#include "support/design_window.h"
#include "support/editor_text.h"
#include "support/qt_code_page.h"
#include "support/twips_rect.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace quorvane {

namespace {

// What the value labels show while no row is highlighted.
QString NotAvailable() { return EditorText::tr("not available"); }

// Single selection, in the order the names are added.
QListWidget *AddTypeList(QWidget &dialog)
{
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("List1"));
    list->setAccessibleName(dialog.windowTitle());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setGeometry(TwipsRect(120, 120, 3615, 2175));
    SetColour(*list, QPalette::Base, kBoxGrey);
    return list;
}

} // namespace

IdentifyDialog::IdentifyDialog(const Catalogue &catalogue, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("Form2"));
    SetUpDesignWindow(*this, EditorText::tr("Identify EDT file"), 5520, 2400);
    setFixedSize(size());

    m_list = AddTypeList(*this);
    m_ok = AddButton(
        *this, QStringLiteral("Command1"), EditorText::tr("Ok"), QRect(3840, 120, 1575, 375));
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    QPushButton *cancel = AddButton(
        *this, QStringLiteral("Command2"), EditorText::tr("Cancel"), QRect(3840, 600, 1575, 375));
    AddEntryLabels();

    m_list->installEventFilter(this);
    connect(
        m_list, &QListWidget::itemSelectionChanged, this, &IdentifyDialog::ShowHighlightedEntry);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &IdentifyDialog::accept);
    connect(m_ok, &QPushButton::clicked, this, &IdentifyDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &IdentifyDialog::reject);
}

void IdentifyDialog::AddEntryLabels()
{
    AddLabel(*this, QStringLiteral("Label1"), EditorText::tr("Default filename:"),
        QRect(3840, 1080, 1575, 255));
    m_filename
        = AddLabel(*this, QStringLiteral("Label2"), NotAvailable(), QRect(3840, 1320, 1575, 255));
    AddLabel(*this, QStringLiteral("Label3"), EditorText::tr("Amount of records:"),
        QRect(3840, 1680, 1575, 255));
    m_records
        = AddLabel(*this, QStringLiteral("Label4"), NotAvailable(), QRect(3840, 1920, 1575, 255));
}

void IdentifyDialog::AddTypeNames(const QStringList &names) { m_list->addItems(names); }

void IdentifyDialog::HighlightRow(int row)
{
    if (row < 0 || row >= m_list->count()) {
        m_list->clearSelection();
        return;
    }
    m_list->setCurrentRow(row);
}

void IdentifyDialog::accept()
{
    m_selectedTypeIndex = HighlightedEntry();
    QDialog::accept();
}

void IdentifyDialog::reject()
{
    m_selectedTypeIndex = 0;
    QDialog::reject();
}

// The selection, not the current row, is the highlight: the list makes a row current without
// highlighting it when it merely receives the focus.
int IdentifyDialog::HighlightedEntry() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return 0;
    const int entry = m_list->row(selected.constFirst()) + 1;
    return entry <= m_catalogue.FileTypeCount() ? entry : 0;
}

bool IdentifyDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress
        && HighlightFirstRowFor(*static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// On receiving the focus the list makes a row current without highlighting it, and a move key
// starts from that row: Down would pass over the first row, Up, Home and Page Up would not move.
// With no row highlighted, each of them highlights the first row, as in a classic list box.
bool IdentifyDialog::HighlightFirstRowFor(const QKeyEvent &key)
{
    static constexpr int kKeysToTheFirstRow[]
        = { Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp };
    const bool plainKey = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool moveKey
        = std::find(std::begin(kKeysToTheFirstRow), std::end(kKeysToTheFirstRow), key.key())
        != std::end(kKeysToTheFirstRow);
    if (!plainKey || !moveKey || !m_list->selectedItems().isEmpty() || m_list->count() == 0)
        return false;
    HighlightRow(0);
    return true;
}

// When the highlight goes away (a click under the rows, Ctrl+click, an Open that matched no type),
// the labels and Ok go back to offering nothing, so that Ok cannot seem to choose an entry.
void IdentifyDialog::ShowHighlightedEntry()
{
    const int entry = HighlightedEntry();
    if (entry == 0) {
        // A disabled Ok would pass its focus to Cancel, which Enter would then press.
        if (focusWidget() == m_ok)
            m_list->setFocus();
        m_filename->setText(NotAvailable());
        m_records->setText(NotAvailable());
        m_ok->setEnabled(false);
        return;
    }
    const FileType &selected = m_catalogue.Type(entry);
    m_filename->setText(CodePageToQString(selected.filename));
    m_records->setText(QString::number(selected.records));
    m_ok->setEnabled(true);
}

} // namespace quorvane
