#include "dialogs/changes_window.h"

#include "document/document.h"
#include "editing/editing_view.h"
#include "editing/editor_document.h"
#include "support/editor_text.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorvane {

namespace {

QString ChangedFieldCaptions(const EditorDocument &document, int record)
{
    QStringList captions;
    for (const int field : document.Saved().ChangedFields(document.Contents(), record))
        captions.append(CodePageToQString(FieldCaption(document.Contents().CurrentType, field)));
    return captions.join(QStringLiteral(", "));
}

QString Summary(int count)
{
    if (count == 0)
        return EditorText::tr("No record has changed since the file was opened or last saved.");
    return QString::number(count)
        + (count == 1 ? EditorText::tr(" record has") : EditorText::tr(" records have"))
        + EditorText::tr(" changed since the file was opened or last saved.");
}

} // namespace

ChangesWindow::ChangesWindow(const EditorDocument &document, QWidget *parent)
    : QDialog(parent)
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("ChangesWindow"));
    setWindowTitle(EditorText::tr("Changes made"));
    m_list->setObjectName(QStringLiteral("ChangesList"));
    m_list->setHeaderLabels({ EditorText::tr("Record"), EditorText::tr("Changed fields") });
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    const std::vector<int> records = document.Saved().ChangedRecords(document.Contents());
    for (const int record : records) {
        auto *row = new QTreeWidgetItem(m_list,
            { Utf8ToQString(RecordLabel(document.Contents(), record)),
                ChangedFieldCaptions(document, record) });
        row->setData(0, Qt::UserRole, record);
    }
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));

    auto *summary = new QLabel(Summary(static_cast<int>(records.size())), this);
    summary->setObjectName(QStringLiteral("ChangesSummary"));
    summary->setTextFormat(Qt::PlainText);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *show
        = buttons->addButton(EditorText::tr("Show record"), QDialogButtonBox::AcceptRole);
    show->setObjectName(QStringLiteral("ShowRecordButton"));
    show->setEnabled(!records.empty());
    buttons->addButton(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ChangesWindow::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemActivated, this, &ChangesWindow::Choose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(480, 300);
}

void ChangesWindow::Choose()
{
    if (const QTreeWidgetItem *row = m_list->currentItem())
        m_chosen = row->data(0, Qt::UserRole).toInt();
    accept();
}

void ShowChanges(
    const EditorDocument &document, EditingView &view, Prompts &prompts, QWidget *parent)
{
    ChangesWindow window(document, parent);
    prompts.ShowModal(window);
    view.ShowRecord(window.ChosenRecord());
}

} // namespace quorvane
