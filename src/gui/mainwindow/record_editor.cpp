// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/record_editor.h"

#include "document/tags.h"
#include "editing/editor_document.h"
#include "mainwindow/fit_marks.h"
#include "mainwindow/panes.h"
#include "support/editor_text.h"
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

// A record whose name is the text of one of its fields shows a new row when that text changes.
bool IsNamedByField(const FileType &type, int record)
{
    return ListItem(type.recordnames, record).starts_with("&{");
}

// The look of a text that does not fit its box in the game: italic, in dark orange, the reason in
// its tooltip; a look of its own beside the changed record's bold and the too-long text's red.
const QColor kMisfitColour(176, 72, 0);

// A text too long for its field is marked in bold red, one that does not fit its box in the game
// in italic orange; the font and colour change only when the mark does, since each change makes
// the label measure itself again.
void MarkUsage(QLabel &usage, bool over, const QString &misfit)
{
    const bool misfits = !misfit.isEmpty();
    QStringList tips;
    if (over)
        tips << EditorText::tr("Too long for the field: the save will be refused.");
    if (misfits)
        tips << misfit;
    usage.setToolTip(tips.join(QLatin1Char('\n')));
    if (usage.font().bold() == over && usage.font().italic() == misfits)
        return;
    QFont font = usage.font();
    font.setBold(over);
    font.setItalic(misfits);
    usage.setFont(font);
    QPalette palette = usage.parentWidget()->palette();
    if (over || misfits)
        palette.setColor(QPalette::WindowText, over ? QColor(Qt::red) : kMisfitColour);
    usage.setPalette(palette);
}

// The reasons of a record's fields that do not fit, "Caption: reason" a line.
QString RecordMisfits(const FitMarks &marks, const Document &document, int record)
{
    QStringList lines;
    for (int field = 1; field <= document.FieldCount; ++field)
        if (const QString reason = marks.Reason(field, record); !reason.isEmpty())
            lines << CodePageToQString(FieldCaption(document.CurrentType, field))
                    + QStringLiteral(": ") + reason;
    return lines.join(QLatin1Char('\n'));
}

// Says, by the box, why a character typed or pasted into it is not there.
void TellUnstorable(QWidget &box, char32_t codePoint, bool oneByteCells)
{
    QToolTip::showText(
        box.mapToGlobal(QPoint(0, box.height())), UnstorableText(codePoint, oneByteCells), &box);
}

} // namespace

RecordEditor::RecordEditor(
    EditorDocument &document, QListWidget &list, FieldPane &fields, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_list(list)
    , m_fields(fields)
{
    connect(&list, &QListWidget::currentRowChanged, this, &RecordEditor::ShowSelectedRecord);
    for (int field = 1; field <= FileType::kMaxFields; ++field) {
        const FieldControls &controls = fields.Fields[static_cast<size_t>(field - 1)];
        const auto store = [this, field] { StoreFieldEdit(field); };
        connect(controls.MultiLine, &QPlainTextEdit::textChanged, this, store);
        connect(controls.SingleLine, &QLineEdit::textChanged, this, store);
    }
    connect(&document, &EditorDocument::textChanged, this, &RecordEditor::ShowChangedText);
    connect(&document, &EditorDocument::documentReset, this, &RecordEditor::ShowDocument);
    connect(&document, &EditorDocument::charsetChanged, this, &RecordEditor::ShowOtherCharset);
    connect(&document, &EditorDocument::recordsSaved, this, [this](const QList<int> &records) {
        for (const int record : records)
            RefreshRecordRow(record);
    });
}

int RecordEditor::ShownRecord() const { return m_list.currentRow() + 1; }

void RecordEditor::SetCurrentField(int field)
{
    if (field == m_currentField)
        return;
    m_currentField = field;
    emit currentFieldChanged();
}

void RecordEditor::ShowFitMarks(int record)
{
    RefreshRecordRow(record);
    if (record != ShownRecord())
        return;
    for (int field = 1; field <= m_document.Contents().FieldCount; ++field)
        ShowUsage(field, record);
}

TextSelection RecordEditor::SelectionIn(int field) const
{
    const BoxSelection selection = SelectionOf(BoxOf(field));
    return { selection.Start, selection.End };
}

void RecordEditor::ShowRecord(int record)
{
    if (m_document.IsRecord(record))
        m_list.setCurrentRow(record - 1);
}

void RecordEditor::FocusField(int field)
{
    SetCurrentField(field);
    BoxOf(field).setFocus();
}

void RecordEditor::SelectIn(int field, int start, int length)
{
    SelectInBox(BoxOf(field), start, length);
}

int RecordEditor::FieldOf(const QObject &box) const
{
    for (int field = 1; field <= FileType::kMaxFields; ++field) {
        const FieldControls &controls = m_fields.Fields[static_cast<size_t>(field - 1)];
        if (&box == controls.MultiLine || &box == controls.SingleLine)
            return field;
    }
    return 0;
}

QWidget &RecordEditor::BoxOf(int field) const
{
    return *FieldBox(m_fields.Fields[static_cast<size_t>(field - 1)],
        IsSingleLine(m_document.Contents(), field));
}

void RecordEditor::ShowSelectedRecord()
{
    const Document &document = m_document.Contents();
    const int record = ShownRecord();
    // The empty row after the last record, and no row at all, stand for no record: nothing typed
    // there could reach the document.
    const bool shown = m_document.IsRecord(record);
    for (int field = 1; field <= document.FieldCount; ++field) {
        QWidget &box = BoxOf(field);
        box.setEnabled(shown);
        SetBoxText(box,
            shown ? UnitsToQString(document.Texts(field, record), document.CurrentType.Charset)
                  : QString());
        ShowUsage(field, record);
    }
    emit shownRecordChanged();
}

void RecordEditor::StoreFieldEdit(int field)
{
    const Document &document = m_document.Contents();
    // Boxes beyond the document's fields belong to no text.
    if (field < 1 || field > document.FieldCount)
        return;
    QWidget &box = BoxOf(field);
    const int record = ShownRecord();
    if (!box.isEnabled() || !m_document.IsRecord(record))
        return;
    // One-byte cells hold units up to 255.
    const char16_t lastUnit = document.CurrentType.oldformat ? 0xFF : 0xFFFF;
    StorableText text = KeepStorableCharacters(box, document.CurrentType.Charset, lastUnit);
    if (text.Refused)
        TellUnstorable(box, *text.Refused, document.CurrentType.oldformat);
    // Showing a record sets the boxes to the stored texts: no edit of the user's.
    if (text.Units == document.Texts(field, record))
        return;
    m_document.TypeText(field, record, std::move(text.Units));
}

void RecordEditor::ShowChangedText(int field, int record)
{
    // Stored before the box is set, so the box's change finds nothing new to store.
    if (record == ShownRecord()) {
        const Document &document = m_document.Contents();
        SetBoxText(BoxOf(field),
            UnitsToQString(document.Texts(field, record), document.CurrentType.Charset));
        ShowUsage(field, record);
    }
    RefreshRecordRow(record);
}

void RecordEditor::ShowDocument()
{
    if (!m_document.IsOpen()) {
        ClearRecordControls();
        return;
    }
    FillRecordList(m_document.ReadFromFile());
    LayOutFields(m_fields, m_document.Contents());
    ShowSelectedRecord();
}

void RecordEditor::ShowOtherCharset()
{
    ShowSelectedRecord();
    for (int record = 1; record <= m_document.Contents().RecordCount; ++record)
        RefreshRecordRow(record);
}

void RecordEditor::FillRecordList(bool withEmptyRow)
{
    const Document &document = m_document.Contents();
    QStringList rows;
    rows.reserve(document.RecordCount + 1);
    for (int record = 1; record <= document.RecordCount; ++record) {
        PrefetchLabelAhead(document, record);
        rows.append(RecordLabelText(document, record));
    }
    if (withEmptyRow)
        rows.append(QString());
    m_list.clear();
    m_list.addItems(rows);
    m_list.setEnabled(true);
    if (m_list.count() > 0)
        m_list.setCurrentRow(0);
}

void RecordEditor::ClearRecordControls()
{
    m_list.clear();
    m_list.setEnabled(false);
    for (FieldControls &controls : m_fields.Fields) {
        controls.Caption->clear();
        controls.Caption->hide();
        controls.Usage->clear();
        controls.Usage->hide();
        for (QWidget *box : { static_cast<QWidget *>(controls.MultiLine),
                 static_cast<QWidget *>(controls.SingleLine) }) {
            box->setEnabled(false);
            SetBoxText(*box, QString());
            box->hide();
        }
    }
}

void RecordEditor::RefreshRecordRow(int record)
{
    QListWidgetItem *row = m_list.item(record - 1);
    const Document &document = m_document.Contents();
    if (!row || !m_document.IsRecord(record))
        return;
    // Only a record named by one of its fields can have a new label.
    if (IsNamedByField(document.CurrentType, record))
        row->setText(RecordLabelText(document, record));
    const bool changed = m_document.Saved().RecordChanged(document, record);
    const bool misfits = m_fitMarks && m_fitMarks->RecordMarked(record);
    if (row->font().bold() != changed || row->font().italic() != misfits) {
        QFont font = m_list.font();
        font.setBold(changed);
        font.setItalic(misfits);
        row->setFont(font);
        row->setForeground(misfits ? QBrush(kMisfitColour) : QBrush());
    }
    // The row's tooltip names a conflict of a recovery and why its texts do not fit in the game.
    QStringList notes;
    if (m_document.Saved().RecordInConflict(document, record))
        notes << ConflictNote();
    if (misfits)
        notes << RecordMisfits(*m_fitMarks, document, record);
    const QString tip = notes.join(QLatin1Char('\n'));
    if (row->toolTip() != tip)
        row->setToolTip(tip);
}

void RecordEditor::ShowUsage(int field, int record)
{
    QLabel &usage = *m_fields.Fields[static_cast<size_t>(field - 1)].Usage;
    const Document &document = m_document.Contents();
    if (!m_document.IsRecord(record)) {
        usage.clear();
        return;
    }
    const auto used = static_cast<int>(CodedLength(document.Texts(field, record)));
    const int size = FieldSize(document.CurrentType, field);
    usage.setText(QString::number(used) + QLatin1Char('/') + QString::number(size));
    MarkUsage(usage, used > size, m_fitMarks ? m_fitMarks->Reason(field, record) : QString());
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
    QStringList tip;
    if (end > list.viewport()->width())
        tip.append(row->text());
    if (!row->toolTip().isEmpty())
        tip.append(row->toolTip());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event.globalPos(), tip.join(QLatin1Char('\n')), list.viewport(), place);
    return true;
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
