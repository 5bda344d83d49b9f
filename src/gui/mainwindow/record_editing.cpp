#include "mainwindow/record_editing.h"

#include "document/tags.h"
#include "editing/document_undo.h"
#include "mainwindow/panes.h"
#include "mainwindow/session.h"
#include "support/qt_code_page.h"
#include "widgets/field_box.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringList>
#include <QStyle>
#include <QToolTip>

#include <string>

namespace quorvane {

namespace {

bool IsSingleLine(const Document &document, int field)
{
    return document.CurrentType.singleline[static_cast<size_t>(field)] != 0;
}

FieldControls &ControlsOf(Session &session, int field)
{
    return session.view.fieldPane.fields[static_cast<size_t>(field - 1)];
}

bool IsRecord(const Document &document, int record)
{
    return record >= 1 && record <= document.RecordCount;
}

// A record whose name is the text of one of its fields shows a new row when that text changes.
bool IsNamedByField(const FileType &type, int record)
{
    return ListItem(type.recordnames, record).starts_with("&{");
}

// A text too long for its field is marked in bold red; the font and colour change only when the
// mark does, since each change makes the label measure itself again.
void MarkOver(QLabel &usage, bool over)
{
    if (usage.font().bold() == over)
        return;
    QFont font = usage.font();
    font.setBold(over);
    usage.setFont(font);
    QPalette palette = usage.parentWidget()->palette();
    if (over)
        palette.setColor(QPalette::WindowText, Qt::red);
    usage.setPalette(palette);
    usage.setToolTip(
        over ? QStringLiteral("Too long for the field: the save will be refused.") : QString());
}

// How many characters of its size the field's text takes, marked when the text will not fit.
void ShowUsage(Session &session, int field, int record)
{
    QLabel &usage = *ControlsOf(session, field).usage;
    const Document &document = session.document;
    if (!IsRecord(document, record)) {
        usage.clear();
        return;
    }
    const auto used = static_cast<int>(CodedLength(document.Texts(field, record)));
    const int size = FieldSize(document.CurrentType, field);
    usage.setText(QString::number(used) + QLatin1Char('/') + QString::number(size));
    MarkOver(usage, used > size);
}

// Says, by the box, why a character typed or pasted into it is not there.
void TellUnstorable(Session &session, int field, char32_t codePoint)
{
    QWidget &box = BoxOf(session, field);
    QToolTip::showText(box.mapToGlobal(QPoint(0, box.height())),
        UnstorableText(codePoint, session.document.CurrentType.oldformat), &box);
}

} // namespace

int SelectedRecord(const Session &session) { return session.view.list->currentRow() + 1; }

bool IsRecord(const Session &session, int record) { return IsRecord(session.document, record); }

void SelectRecord(Session &session, int record)
{
    if (IsRecord(session, record))
        session.view.list->setCurrentRow(record - 1);
}

QWidget &BoxOf(Session &session, int field)
{
    return *FieldBox(ControlsOf(session, field), IsSingleLine(session.document, field));
}

void FillRecordList(Session &session, bool withEmptyRow)
{
    const Document &document = session.document;
    QStringList rows;
    rows.reserve(document.RecordCount + 1);
    for (int record = 1; record <= document.RecordCount; ++record)
        rows.append(Utf8ToQString(RecordLabel(document, record)));
    if (withEmptyRow)
        rows.append(QString());
    QListWidget &list = *session.view.list;
    list.clear();
    list.addItems(rows);
    list.setEnabled(true);
    if (list.count() > 0)
        list.setCurrentRow(0);
}

void ShowRecord(Session &session)
{
    const Document &document = session.document;
    const int record = SelectedRecord(session);
    // The empty row after the last record, and no row at all, stand for no record: nothing typed
    // there could reach the document.
    const bool shown = IsRecord(document, record);
    for (int field = 1; field <= document.FieldCount; ++field) {
        QWidget &box = BoxOf(session, field);
        box.setEnabled(shown);
        SetBoxText(box,
            shown ? UnitsToQString(document.Texts(field, record), document.CurrentType.charset)
                  : QString());
        ShowUsage(session, field, record);
    }
}

void StoreFieldEdit(Session &session, int field)
{
    Document &document = session.document;
    // Boxes beyond the document's fields belong to no text.
    if (field < 1 || field > document.FieldCount)
        return;
    QWidget &box = BoxOf(session, field);
    const int record = SelectedRecord(session);
    if (!box.isEnabled() || !IsRecord(document, record))
        return;
    // One-byte cells hold units up to 255.
    const char16_t lastUnit = document.CurrentType.oldformat ? 0xFF : 0xFFFF;
    StorableText text = KeepStorableCharacters(box, document.CurrentType.charset, lastUnit);
    if (text.refused)
        TellUnstorable(session, field, *text.refused);
    // Showing a record sets the boxes to the stored texts: no edit of the user's.
    if (text.units == document.Texts(field, record))
        return;
    RecordTyping(session, field, record, std::move(text.units));
}

void SetDocumentText(Session &session, int field, int record, const std::u16string &text)
{
    Document &document = session.document;
    if (field < 1 || field > document.FieldCount || !IsRecord(document, record))
        return;
    // Stored before the box is set, so the box's change finds nothing new to store.
    document.Texts(field, record) = text;
    session.SetChanged(true);
    if (record == SelectedRecord(session)) {
        SetBoxText(BoxOf(session, field), UnitsToQString(text, document.CurrentType.charset));
        ShowUsage(session, field, record);
    }
    RefreshRecordRow(session, record);
}

void RefreshRecordRow(Session &session, int record)
{
    QListWidgetItem *row = session.view.list->item(record - 1);
    if (!row || !IsRecord(session.document, record))
        return;
    // Only a record named by one of its fields can have a new label.
    if (IsNamedByField(session.document.CurrentType, record))
        row->setText(Utf8ToQString(RecordLabel(session.document, record)));
    const bool changed = session.savedTexts.RecordChanged(session.document, record);
    if (row->font().bold() != changed) {
        QFont font = session.view.list->font();
        font.setBold(changed);
        row->setFont(font);
    }
}

bool ShowCutOffRowTip(QListWidget &list, const QHelpEvent &event)
{
    const QListWidgetItem *row = list.itemAt(event.pos());
    if (!row)
        return false;
    const QRect place = list.visualItemRect(row);
    // The row's text starts a few pixels in from its left edge.
    const int margin = 2 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    const int end
        = place.left() + margin + QFontMetrics(row->font()).horizontalAdvance(row->text());
    if (end > list.viewport()->width())
        QToolTip::showText(event.globalPos(), row->text(), list.viewport(), place);
    else
        QToolTip::hideText();
    return true;
}

void ClearRecordControls(Session &session)
{
    session.view.list->clear();
    session.view.list->setEnabled(false);
    for (FieldControls &controls : session.view.fieldPane.fields) {
        controls.caption->clear();
        controls.caption->hide();
        controls.usage->clear();
        controls.usage->hide();
        for (QWidget *box : { static_cast<QWidget *>(controls.multiLine),
                 static_cast<QWidget *>(controls.singleLine) }) {
            box->setEnabled(false);
            SetBoxText(*box, QString());
            box->hide();
        }
    }
}

bool FilterMultiLineKey(QPlainTextEdit &box, const QKeyEvent &event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        // The one key that gives a line break, which the save then asks about.
        if ((event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
            box.insertPlainText(QStringLiteral("\n"));
        return true;
    }
    // The Tab key moves the focus on; a tab character typed any other way is refused as well.
    return event.text().contains(QLatin1Char('\t')) && event.key() != Qt::Key_Tab
        && event.key() != Qt::Key_Backtab;
}

} // namespace quorvane
