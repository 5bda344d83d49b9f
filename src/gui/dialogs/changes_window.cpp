#include "dialogs/changes_window.h"

#include "document/document.h"
#include "mainwindow/record_editing.h"
#include "mainwindow/session.h"
#include "support/qt_code_page.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorvane {

namespace {

QString ChangedFieldCaptions(const Session &session, int record)
{
    QStringList captions;
    for (const int field : session.savedTexts.ChangedFields(session.document, record))
        captions.append(ToQString(FieldCaption(session.document.CurrentType, field)));
    return captions.join(QStringLiteral(", "));
}

QString Summary(int count)
{
    if (count == 0)
        return QStringLiteral("No record has changed since the file was opened or last saved.");
    return QString::number(count)
        + (count == 1 ? QStringLiteral(" record has") : QStringLiteral(" records have"))
        + QStringLiteral(" changed since the file was opened or last saved.");
}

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

ChangesWindow::ChangesWindow(Session &session, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_summary(new QLabel(this))
    , m_list(NewList(this, u"ChangesList",
          { QStringLiteral("Record"), QStringLiteral("Changed fields"), QStringLiteral("Note") }))
    , m_fields(NewList(this, u"ChangedFields",
          { QStringLiteral("Field"), QStringLiteral("As opened"), QStringLiteral("Now") }))
{
    setObjectName(QStringLiteral("ChangesWindow"));
    setWindowTitle(QStringLiteral("Changes made"));
    m_summary->setObjectName(QStringLiteral("ChangesSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    auto *buttons = new QDialogButtonBox(this);
    m_show = buttons->addButton(QStringLiteral("Show record"), QDialogButtonBox::ActionRole);
    m_show->setObjectName(QStringLiteral("ShowRecordButton"));
    buttons->addButton(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseButton"));
    connect(m_show, &QPushButton::clicked, this, &ChangesWindow::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(m_list, &QTreeWidget::itemActivated, this, &ChangesWindow::Choose);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &ChangesWindow::ShowFields);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    layout->addWidget(m_fields);
    layout->addWidget(buttons);
    resize(560, 420);
}

ChangesWindow::~ChangesWindow() { m_list->disconnect(this); }

void ChangesWindow::Present()
{
    Refresh();
    show();
    raise();
    activateWindow();
}

void ChangesWindow::Refresh()
{
    const int selected = SelectedRecord();
    const Document &document = m_session.document;
    const std::vector<int> records = m_session.savedTexts.ChangedRecords(document);
    m_list->clear();
    for (const int record : records) {
        auto *row = new QTreeWidgetItem(m_list,
            { ToQString(RecordLabel(document, record)), ChangedFieldCaptions(m_session, record),
                m_session.savedTexts.RecordInConflict(document, record) ? ConflictNote()
                                                                        : QString() });
        row->setData(0, Qt::UserRole, record);
        if (record == selected || !m_list->currentItem())
            m_list->setCurrentItem(row);
    }
    m_summary->setText(Summary(static_cast<int>(records.size())));
    m_show->setEnabled(!records.empty());
    ShowFields();
}

int ChangesWindow::SelectedRecord() const
{
    const QTreeWidgetItem *row = m_list->currentItem();
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

void ChangesWindow::ShowFields()
{
    m_fields->clear();
    const int record = SelectedRecord();
    if (record == 0)
        return;
    const Document &document = m_session.document;
    for (const int field : m_session.savedTexts.ChangedFields(document, record))
        new QTreeWidgetItem(m_fields,
            { ToQString(FieldCaption(document.CurrentType, field)),
                ToQString(m_session.savedTexts.Text(document, field, record)),
                ToQString(document.Texts(field, record)) });
}

void ChangesWindow::Choose() { SelectRecord(m_session, SelectedRecord()); }

} // namespace quorvane
