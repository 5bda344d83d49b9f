#include "editing/find_replace.h"

#include "document/document.h"
#include "editing/document_undo.h"
#include "mainwindow/record_editing.h"
#include "mainwindow/session.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"
#include "widgets/field_box.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvane {

namespace {

template <typename T> T *Named(T *widget, const char16_t *name)
{
    widget->setObjectName(QString::fromUtf16(name));
    return widget;
}

QPushButton *AddButton(QDialogButtonBox &buttons, const char16_t *name, const char16_t *caption)
{
    QPushButton *button
        = buttons.addButton(QString::fromUtf16(caption), QDialogButtonBox::ActionRole);
    button->setObjectName(QString::fromUtf16(name));
    button->setAutoDefault(false);
    return button;
}

QString Places(int count)
{
    return QString::number(count)
        + (count == 1 ? QStringLiteral(" place") : QStringLiteral(" places"));
}

// The field a search starts in and keeps to: the one whose box last had the focus.
int CurrentField(const Session &session)
{
    return std::clamp(session.editField, 1, std::max(session.document.FieldCount, 1));
}

// Where a search starts: the caret (or the selection's end, going forward) in the record shown;
// the first record when the row shown stands for none.
TextPlace SearchStart(Session &session, bool backward)
{
    const int record = SelectedRecord(session);
    const int field = CurrentField(session);
    if (!IsRecord(session, record))
        return { 1, 1, 0 };
    const BoxSelection selection = SelectionOf(BoxOf(session, field));
    return { record, field, static_cast<std::size_t>(backward ? selection.start : selection.end) };
}

void ShowMatch(Session &session, const TextMatch &match)
{
    SelectRecord(session, match.record);
    session.editField = match.field;
    QWidget &box = BoxOf(session, match.field);
    box.setFocus();
    SelectInBox(box, static_cast<int>(match.start), static_cast<int>(match.length));
}

// The match the box of the current field has selected, if its selection is one.
std::optional<TextMatch> SelectedMatch(Session &session, const SearchOptions &options)
{
    const int record = SelectedRecord(session);
    const int field = CurrentField(session);
    if (!IsRecord(session, record) || (options.field != 0 && options.field != field))
        return std::nullopt;
    const BoxSelection selection = SelectionOf(BoxOf(session, field));
    const auto start = static_cast<std::size_t>(selection.start);
    if (static_cast<std::size_t>(selection.end - selection.start) != options.text.size())
        return std::nullopt;
    const std::vector<std::size_t> starts
        = MatchesIn(session.document.Texts(field, record), options);
    if (!std::binary_search(starts.begin(), starts.end(), start))
        return std::nullopt;
    return TextMatch { record, field, start, options.text.size() };
}

void TellNotFitting(Session &session, const QString &title, const QString &text)
{
    session.prompts.Ask(title, text, PromptIcon::Exclamation, PromptButtons::Ok);
}

} // namespace

FindDialog::FindDialog(QWidget *parent)
    : QDialog(parent)
    , m_find(Named(new QLineEdit(this), u"FindText"))
    , m_replacement(Named(new QLineEdit(this), u"ReplaceText"))
    , m_matchCase(Named(new QCheckBox(QStringLiteral("Match case"), this), u"MatchCase"))
    , m_wholeWords(Named(new QCheckBox(QStringLiteral("Whole words"), this), u"WholeWords"))
    , m_currentField(
          Named(new QRadioButton(QStringLiteral("Current field"), this), u"CurrentField"))
    , m_status(Named(new QLabel(this), u"FindStatus"))
{
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(QStringLiteral("Find and replace"));
    auto *allFields = Named(new QRadioButton(QStringLiteral("All fields"), this), u"AllFields");
    allFields->setChecked(true);
    m_status->setTextFormat(Qt::PlainText);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Find:"), m_find);
    form->addRow(QStringLiteral("Replace with:"), m_replacement);
    auto *options = new QHBoxLayout;
    for (QWidget *option :
        { static_cast<QWidget *>(m_matchCase), static_cast<QWidget *>(m_wholeWords),
            static_cast<QWidget *>(m_currentField), static_cast<QWidget *>(allFields) })
        options->addWidget(option);
    options->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *next = AddButton(*buttons, u"FindNextButton", u"Find next");
    next->setDefault(true);
    QPushButton *previous = AddButton(*buttons, u"FindPreviousButton", u"Find previous");
    QPushButton *replaceOne = AddButton(*buttons, u"ReplaceButton", u"Replace");
    QPushButton *replaceEvery = AddButton(*buttons, u"ReplaceAllButton", u"Replace all");
    buttons->addButton(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(next, &QPushButton::clicked, this, &FindDialog::findNext);
    connect(previous, &QPushButton::clicked, this, &FindDialog::findPrevious);
    connect(replaceOne, &QPushButton::clicked, this, &FindDialog::replace);
    connect(replaceEvery, &QPushButton::clicked, this, &FindDialog::replaceAll);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(options);
    layout->addWidget(buttons);
    layout->addWidget(m_status);
}

SearchOptions FindDialog::Options(int currentField, CharsetId charset) const
{
    return { QStringToUnits(m_find->text(), charset), charset, m_matchCase->isChecked(),
        m_wholeWords->isChecked(), m_currentField->isChecked() ? currentField : 0 };
}

std::u16string FindDialog::Replacement(CharsetId charset) const
{
    return QStringToUnits(m_replacement->text(), charset);
}

QString FindDialog::Unstorable() const
{
    const QString find = UnstorableIn(m_find->text());
    return find.isEmpty() ? UnstorableIn(m_replacement->text()) : find;
}

bool FindDialog::HasSearchText() const { return !m_find->text().isEmpty(); }

void FindDialog::ShowStatus(const QString &status) { m_status->setText(status); }

void FindDialog::Present()
{
    if (!isVisible() && !m_placed) {
        PlaceBesideParent();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    m_find->setFocus();
    m_find->selectAll();
}

void FindDialog::PlaceBesideParent()
{
    // Over the main window it would hide the match it selects: below it, where the screen has
    // room, otherwise where the window system puts it.
    const QWidget &window = *parentWidget()->window();
    const QRect screen = window.screen()->availableGeometry();
    adjustSize();
    const QPoint below = window.frameGeometry().bottomLeft() + QPoint(0, 1);
    if (screen.contains(QRect(below, frameSize().expandedTo(sizeHint()))))
        move(below);
}

// Refuses a search or replacement text with a character no set can store; true when it did.
bool RefuseUnstorable(FindDialog &dialog)
{
    const QString unstorable = dialog.Unstorable();
    if (!unstorable.isEmpty())
        dialog.ShowStatus(unstorable);
    return !unstorable.isEmpty();
}

SearchOptions OptionsOf(Session &session, const FindDialog &dialog)
{
    return dialog.Options(CurrentField(session), session.document.CurrentType.charset);
}

void FindMatch(Session &session, FindDialog &dialog, bool backward)
{
    if (RefuseUnstorable(dialog))
        return;
    const SearchOptions options = OptionsOf(session, dialog);
    const TextPlace from = SearchStart(session, backward);
    const std::optional<TextMatch> match = backward ? FindPrevious(session.document, options, from)
                                                    : FindNext(session.document, options, from);
    if (!match) {
        dialog.ShowStatus(QStringLiteral("Not found."));
        return;
    }
    dialog.ShowStatus(QString());
    ShowMatch(session, *match);
}

void ReplaceMatch(Session &session, FindDialog &dialog)
{
    if (RefuseUnstorable(dialog))
        return;
    const SearchOptions options = OptionsOf(session, dialog);
    if (const std::optional<TextMatch> match = SelectedMatch(session, options)) {
        const std::u16string replacement = dialog.Replacement(options.charset);
        const std::optional<std::u16string> text
            = ReplaceMatch(session.document, *match, replacement);
        if (!text) {
            TellNotFitting(session, QStringLiteral("Replace"),
                QStringLiteral("Not replaced: the text would not fit its field, which holds ")
                    + QString::number(FieldSize(session.document.CurrentType, match->field))
                    + QStringLiteral(" characters."));
            return;
        }
        ChangeTexts(session, QStringLiteral("Replace"),
            { { match->field, match->record, session.document.Texts(match->field, match->record),
                *text } });
        SelectInBox(
            BoxOf(session, match->field), static_cast<int>(match->start + replacement.size()), 0);
    }
    FindMatch(session, dialog, false);
}

void ReplaceAllMatches(Session &session, FindDialog &dialog)
{
    if (RefuseUnstorable(dialog))
        return;
    const SearchOptions options = OptionsOf(session, dialog);
    const ReplaceAllResult result
        = quorvane::ReplaceAll(session.document, options, dialog.Replacement(options.charset));
    if (result.replaced == 0 && result.refused == 0) {
        dialog.ShowStatus(QStringLiteral("Not found."));
        return;
    }
    std::vector<TextChange> changes;
    changes.reserve(result.texts.size());
    for (const TextReplacement &text : result.texts)
        changes.push_back({ text.field, text.record,
            session.document.Texts(text.field, text.record), text.text });
    ChangeTexts(session, QStringLiteral("Replace all"), std::move(changes));
    QString status = Places(result.replaced) + QStringLiteral(" replaced.");
    if (result.refused > 0) {
        status += QLatin1Char(' ') + Places(result.refused)
            + QStringLiteral(" not replaced: the text would not fit its field.");
        TellNotFitting(session, QStringLiteral("Replace all"), status);
    }
    dialog.ShowStatus(status);
}

} // namespace quorvane
