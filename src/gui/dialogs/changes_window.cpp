// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/changes_window.h"

#include "document/document.h"
#include "editing/editing_view.h"
#include "editing/editor_document.h"
#include "support/editor_text.h"
#include "support/qt_code_page.h"
#include "support/window_placement.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// One line for the list's second column: the captions of the record's changed fields, in the order
// ChangedFields gives them, parted by commas.
QString ChangedFieldCaptions(const EditorDocument &document, int record)
{
    QStringList captions;
    for (const int field : document.Saved().ChangedFields(document.Contents(), record))
        captions.append(CodePageToQString(FieldCaption(document.Contents().CurrentType, field)));
    return captions.join(QStringLiteral(", "));
}

// Each case is a whole sentence, so that a translation need not build singular and plural from
// parts.
QString Summary(int count)
{
    if (count == 0)
        return EditorText::tr("No record has changed since the file was opened or last saved.");
    return (count == 1
            ? EditorText::tr("%1 record has changed since the file was opened or last saved.")
            : EditorText::tr("%1 records have changed since the file was opened or last saved."))
        .arg(count);
}

// A flat table: the rows have no children, so the root needs no expanding arrows. The first column
// fits its contents; the caller decides about the others.
QTreeWidget *NewList(QWidget *parent, const char16_t *name, const QStringList &headers)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QString::fromUtf16(name));
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    return list;
}

} // namespace

ChangesWindow::ChangesWindow(const EditorDocument &document, EditingView &view, QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_view(view)
    , m_summary(new QLabel(this))
    , m_list(NewList(this, u"ChangesList",
          { EditorText::tr("Record"), EditorText::tr("Changed fields"), EditorText::tr("Note") }))
    , m_fields(NewList(this, u"ChangedFields",
          { EditorText::tr("Field"), EditorText::tr("As opened"), EditorText::tr("Now") }))
{
    setObjectName(QStringLiteral("ChangesWindow"));
    setWindowTitle(EditorText::tr("Changes made"));
    // The texts as opened and now share what the caption leaves.
    for (const int column : { 1, 2 })
        m_fields->header()->setSectionResizeMode(column, QHeaderView::Stretch);
    m_summary->setObjectName(QStringLiteral("ChangesSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    auto *buttons = new QDialogButtonBox(this);
    // The action role neither accepts nor rejects the dialog, so the window stays open after a
    // click.
    m_show = buttons->addButton(EditorText::tr("Show record"), QDialogButtonBox::ActionRole);
    m_show->setObjectName(QStringLiteral("ShowRecordButton"));
    buttons->addButton(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseButton"));
    connect(m_show, &QPushButton::clicked, this, &ChangesWindow::Choose);
    // The Close button arrives here as rejected. The window is only hidden, so its size, position
    // and selected row are still there the next time.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(m_list, &QTreeWidget::itemActivated, this, &ChangesWindow::Choose);
    // Refresh also sets this off while it rebuilds the list, so ShowFields has to cope with there
    // being no current row.
    connect(m_list, &QTreeWidget::currentItemChanged, this, &ChangesWindow::ShowFields);
    // Kept as the document is while it is open: every edit, undo, save and other document.
    const auto refresh = [this] {
        // A hidden window skips the work and misses nothing, because Present refreshes before it
        // shows the window.
        if (isVisible())
            Refresh();
    };
    connect(&document, &EditorDocument::textChanged, this, refresh);
    connect(&document, &EditorDocument::recordsSaved, this, refresh);
    connect(&document, &EditorDocument::documentReset, this, refresh);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    layout->addWidget(m_fields);
    layout->addWidget(buttons);
    resize(560, 420);
}

// The lists are child widgets and are deleted by the QWidget base, after this class's own part is
// gone. A change of current row during that would call ShowFields on a half-destroyed window, so
// the connections from m_list are cut first.
ChangesWindow::~ChangesWindow() { m_list->disconnect(this); }

void ChangesWindow::Present()
{
    Refresh();
    // Beside the main window the first time, where the user can see both; later where the user
    // left it.
    if (!m_placed && parentWidget())
        MoveBeside(*this, *parentWidget());
    m_placed = true;
    show();
    raise();
    activateWindow();
}

void ChangesWindow::Refresh()
{
    // Must be read before clear, which takes the current row away.
    const int selected = SelectedRecord();
    const Document &contents = m_document.Contents();
    const std::vector<int> records = m_document.Saved().ChangedRecords(contents);
    m_list->clear();
    for (const int record : records) {
        // Giving the list as parent both appends the row and makes the list its owner, so nothing
        // here deletes it.
        auto *row = new QTreeWidgetItem(m_list,
            { Utf8ToQString(RecordLabel(contents, record)),
                ChangedFieldCaptions(m_document, record),
                m_document.Saved().RecordInConflict(contents, record) ? ConflictNote()
                                                                      : QString() });
        // The record number travels with the row, since neither the row's position nor its label
        // tells which record it is.
        row->setData(0, Qt::UserRole, record);
        // The first row becomes current as a fallback, and the earlier record takes over when its
        // row comes. With records 3, 7 and 9 and 7 selected before, row 3 is current first, then
        // 7; if 7 is no longer changed, 3 stays.
        if (record == selected || !m_list->currentItem())
            m_list->setCurrentItem(row);
    }
    m_summary->setText(Summary(static_cast<int>(records.size())));
    m_show->setEnabled(!records.empty());
    // Called outright so that the fields match the final selection, whatever signals the rebuild
    // sent.
    ShowFields();
}

int ChangesWindow::SelectedRecord() const
{
    const QTreeWidgetItem *row = m_list->currentItem();
    // 0 stands for no row, which is why ShowFields stops at it.
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

void ChangesWindow::ShowFields()
{
    m_fields->clear();
    const int record = SelectedRecord();
    if (record == 0)
        return;
    const Document &contents = m_document.Contents();
    const CharsetId charset = contents.CurrentType.Charset;
    // The second column takes the text from the saved state and the third from the present
    // contents. Both are decoded with the document's one character set, so a difference seen is
    // one of text.
    for (const int field : m_document.Saved().ChangedFields(contents, record))
        new QTreeWidgetItem(m_fields,
            { CodePageToQString(FieldCaption(contents.CurrentType, field)),
                UnitsToQString(m_document.Saved().Text(contents, field, record), charset),
                UnitsToQString(contents.Texts(field, record), charset) });
}

// Serves both the button and an activated row. Refresh turns the button off when the list is empty
// and otherwise makes a row current, so there is a record to show.
void ChangesWindow::Choose() { m_view.ShowRecord(SelectedRecord()); }

} // namespace quorvane
