// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/record_clipboard.h"

#include "document/document.h"
#include "document/tags.h"
#include "editing/editing_view.h"
#include "editing/editor_document.h"
#include "support/editor_text.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QMimeData>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

namespace {

using RecordTexts = std::vector<std::u16string>;

// Moves one whole record between the document and the clipboard. Copying gathers the record's
// texts and offers them both as plain text and as the editor's own entry. Pasting turns whichever
// entry it finds back into a list of texts, refuses it as a whole if a text cannot go in, and
// otherwise hands the differing fields to the document as one named change. Cutting is a copy
// followed by putting in empty texts. In each list of texts, field numbers start at 1 and
// positions at 0, so field 1 is entry 0.
RecordTexts TextsOf(const Document &document, int record)
{
    RecordTexts texts;
    for (int field = 1; field <= document.FieldCount; ++field)
        texts.push_back(document.Texts(field, record));
    return texts;
}

// The editor's own entry: the field count, then each text's units. The units go between editors
// unchanged, whichever set each document has.
QByteArray Encode(const RecordTexts &texts)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << static_cast<qint32>(texts.size());
    for (const std::u16string &text : texts)
        stream << QString::fromStdU16String(text);
    return bytes;
}

// Reads back what Encode wrote, in the same order. Nothing comes back for a count out of range or
// for bytes that end too soon, so a damaged entry is never pasted in part.
std::optional<RecordTexts> Decode(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    qint32 count = 0;
    stream >> count;
    // Checked before the loop, so that a damaged count cannot make it run on for a huge number of
    // texts.
    if (count < 0 || count > FileType::kMaxFields)
        return std::nullopt;
    RecordTexts texts;
    for (qint32 k = 0; k < count; ++k) {
        QString text;
        stream >> text;
        texts.push_back(text.toStdU16String());
    }
    // One check after the loop is enough: the stream keeps its first error, and reads past the end
    // only yield empty texts. Empty data gives a count of 0 and is caught here too.
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    return texts;
}

// Plain text from elsewhere, in the document's set: one field a line, a last line break ending the
// last field.
RecordTexts FromPlainText(const QString &text, CharsetId charset)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // CopyRecord ends each field with a line break, so "a\n\n" splits into "a", "" and "".
    // Dropping just one empty line leaves the two fields that were copied, the second one empty.
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    RecordTexts texts;
    for (QString &line : lines) {
        // Text with CR LF line ends leaves the CR on the line after the split at LF.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        texts.push_back(QStringToUnits(line, charset));
    }
    return texts;
}

// The record on the clipboard, in the editor's own type or as plain text; nothing when it holds
// no text.
std::optional<RecordTexts> ClipboardRecord(CharsetId charset)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return std::nullopt;
    // The own entry comes first because it keeps line breaks inside a text, which plain text would
    // take for field ends. If it cannot be decoded, the plain text beside it is not tried.
    if (data->hasFormat(RecordMimeType()))
        return Decode(data->data(RecordMimeType()));
    if (!data->hasText() || data->text().isEmpty())
        return std::nullopt;
    return FromPlainText(data->text(), charset);
}

// The message that refuses a plain-text record with a character no set can store; empty when it
// has none. A NUL ends a line of it as it ends a text.
QString UnstorableOnClipboard()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // The own entry carries the units themselves, so there are no characters to convert and
    // nothing to check.
    if (!data || data->hasFormat(RecordMimeType()))
        return {};
    QString text = data->text();
    text.remove(QChar(0));
    return UnstorableIn(text);
}

void Refuse(Prompts &prompts, const QString &text)
{
    prompts.Ask(EditorText::tr("Paste record"), EditorText::tr("%1 Nothing was pasted.").arg(text),
        PromptIcon::Exclamation, PromptButtons::Ok);
}

// Why texts cannot go into the document's records; empty when they can.
QString WhyNotFitting(const Document &document, const RecordTexts &texts)
{
    // This has to come first: the loop below, and PutTexts after it, take one text for each field
    // without checking the list's length.
    if (static_cast<int>(texts.size()) != document.FieldCount)
        return EditorText::tr("The clipboard holds %1 field(s), but a record has %2.")
            .arg(texts.size())
            .arg(document.FieldCount);
    for (int field = 1; field <= document.FieldCount; ++field) {
        const std::u16string &text = texts[static_cast<size_t>(field - 1)];
        // One-byte cells hold units up to 255.
        const auto wide
            = std::find_if(text.begin(), text.end(), [](char16_t unit) { return unit > 0xFF; });
        if (document.CurrentType.oldformat && wide != text.end())
            return UnstorableText(CharacterOfUnit(document.CurrentType.Charset, *wide), true);
        // The length compared is the coded one, which need not be the number of units. A text that
        // fills the field exactly still fits: 10 in a field of 10 passes, 11 is refused.
        const std::size_t length = CodedLength(text);
        const int size = FieldSize(document.CurrentType, field);
        if (length > static_cast<std::size_t>(size))
            return EditorText::tr("The text for field %1 (%2) takes %3 characters, but the field "
                                  "holds %4.")
                .arg(field)
                .arg(CodePageToQString(FieldCaption(document.CurrentType, field)))
                .arg(length)
                .arg(size);
    }
    return {};
}

// Texts must hold one entry for each field. Fields that stay the same are left out, so the step in
// the history lists just the real changes, each with its text before and after.
void PutTexts(EditorDocument &document, int record, const QString &name, const RecordTexts &texts)
{
    std::vector<TextChange> changes;
    for (int field = 1; field <= document.Contents().FieldCount; ++field) {
        const std::u16string &before = document.Contents().Texts(field, record);
        const std::u16string &after = texts[static_cast<size_t>(field - 1)];
        if (before != after)
            changes.push_back({ field, record, before, after });
    }
    document.ChangeTexts(name, std::move(changes));
}

} // namespace

QString RecordMimeType() { return QStringLiteral("application/x-quorvane-record"); }

void CopyRecord(const EditorDocument &document, const EditingView &view)
{
    const int record = view.ShownRecord();
    if (!document.IsRecord(record))
        return;
    const RecordTexts texts = TextsOf(document.Contents(), record);
    QString plain;
    for (const std::u16string &text : texts)
        plain += UnitsToQString(text, document.Contents().CurrentType.Charset) + QLatin1Char('\n');
    auto *data = new QMimeData;
    data->setText(plain);
    data->setData(RecordMimeType(), Encode(texts));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void CutRecord(EditorDocument &document, const EditingView &view)
{
    const int record = view.ShownRecord();
    if (!document.IsRecord(record))
        return;
    // The copy must come before the fields are emptied, or the clipboard would get the empty
    // texts.
    CopyRecord(document, view);
    PutTexts(document, record, EditorText::tr("Cut record"),
        RecordTexts(static_cast<size_t>(document.Contents().FieldCount)));
}

void PasteRecord(EditorDocument &document, const EditingView &view, Prompts &prompts)
{
    const int record = view.ShownRecord();
    if (!document.IsRecord(record))
        return;
    const std::optional<RecordTexts> texts
        = ClipboardRecord(document.Contents().CurrentType.Charset);
    if (!texts) {
        Refuse(prompts, EditorText::tr("The clipboard holds no record."));
        return;
    }
    // This looks at the clipboard's text again, as it was before its conversion to units, so that
    // the message can name the character.
    if (const QString unstorable = UnstorableOnClipboard(); !unstorable.isEmpty()) {
        Refuse(prompts, unstorable);
        return;
    }
    const QString why = WhyNotFitting(document.Contents(), *texts);
    if (!why.isEmpty()) {
        Refuse(prompts, why);
        return;
    }
    PutTexts(document, record, EditorText::tr("Paste record"), *texts);
}

} // namespace quorvane
