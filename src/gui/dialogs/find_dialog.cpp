// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/find_dialog.h"

#include "support/editor_text.h"
#include "support/qt_code_page.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Returns the widget in its own type, so that a member can be made and named in one step of the
// initialiser list.
template <typename T> T *Named(T *widget, const char16_t *name)
{
    widget->setObjectName(QString::fromUtf16(name));
    return widget;
}

// Buttons in a dialog are auto-default unless told otherwise, and one with the focus would then
// take Enter for itself. Turning that off leaves Enter to the one button made the default.
QPushButton *AddButton(QDialogButtonBox &buttons, const char16_t *name, const QString &caption)
{
    QPushButton *button = buttons.addButton(caption, QDialogButtonBox::ActionRole);
    button->setObjectName(QString::fromUtf16(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

FindDialog::FindDialog(QWidget *parent)
    : QDialog(parent)
    , m_find(Named(new QLineEdit(this), u"FindText"))
    , m_replacement(Named(new QLineEdit(this), u"ReplaceText"))
    , m_matchCase(Named(new QCheckBox(EditorText::tr("Match case"), this), u"MatchCase"))
    , m_wholeWords(Named(new QCheckBox(EditorText::tr("Whole words"), this), u"WholeWords"))
    , m_currentField(
          Named(new QRadioButton(EditorText::tr("Current field"), this), u"CurrentField"))
    , m_status(Named(new QLabel(this), u"FindStatus"))
{
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(EditorText::tr("Find and replace"));
    // Needs no member: the two radio buttons share a parent and so exclude each other, and Options
    // only has to ask whether m_currentField is checked.
    auto *allFields = Named(new QRadioButton(EditorText::tr("All fields"), this), u"AllFields");
    allFields->setChecked(true);
    m_status->setTextFormat(Qt::PlainText);

    auto *form = new QFormLayout;
    // A wider window gives the texts more room.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(EditorText::tr("Find:"), m_find);
    form->addRow(EditorText::tr("Replace with:"), m_replacement);
    auto *options = new QHBoxLayout;
    for (QWidget *option :
        { static_cast<QWidget *>(m_matchCase), static_cast<QWidget *>(m_wholeWords),
            static_cast<QWidget *>(m_currentField), static_cast<QWidget *>(allFields) })
        options->addWidget(option);
    options->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *next = AddButton(*buttons, u"FindNextButton", EditorText::tr("Find next"));
    // Enter in the search text presses this button.
    next->setDefault(true);
    QPushButton *previous
        = AddButton(*buttons, u"FindPreviousButton", EditorText::tr("Find previous"));
    QPushButton *replaceOne = AddButton(*buttons, u"ReplaceButton", EditorText::tr("Replace"));
    QPushButton *replaceEvery
        = AddButton(*buttons, u"ReplaceAllButton", EditorText::tr("Replace all"));
    buttons->addButton(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    // Clicks are passed on from signal to signal. The dialog does nothing more with them; a
    // receiver reads Options and Replacement for the texts.
    connect(next, &QPushButton::clicked, this, &FindDialog::findNext);
    connect(previous, &QPushButton::clicked, this, &FindDialog::findPrevious);
    connect(replaceOne, &QPushButton::clicked, this, &FindDialog::replace);
    connect(replaceEvery, &QPushButton::clicked, this, &FindDialog::replaceAll);
    // "Find next" has to be in the list, which must not be empty: eventFilter takes the first
    // button's state as that of all four, which SetSearchable switches together.
    m_searchButtons = { next, previous, replaceOne, replaceEvery };
    // Enter in the replacement replaces, as in other editors' find windows.
    m_replacement->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(options);
    layout->addWidget(buttons);
    layout->addWidget(m_status);
    // Only wider: taller would only add empty space.
    m_status->setMinimumHeight(m_status->fontMetrics().height());
    // Comes after the status line has its minimum height, so the limit keeps room for that line
    // although it is still empty.
    setMaximumHeight(sizeHint().height());
}

bool FindDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_replacement && event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        // Qt tells the main Enter key (Key_Return) from the one on the keypad (Key_Enter).
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_searchButtons.constFirst()->isEnabled())
                emit replace();
            // Swallowed even while the buttons are disabled. Passed on, the key would reach the
            // dialog, where Enter belongs to the default button, "Find next".
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString FindDialog::Unstorable(bool replacing, CharsetId charset, char16_t lastUnit) const
{
    // The search text comes first, so when both texts hold a refused character, the one in the
    // search text is named.
    const QString text = replacing ? m_find->text() + m_replacement->text() : m_find->text();
    const std::optional<char32_t> refused = StorableUnits(text, charset, lastUnit).Refused;
    // Built from a full code point, because a character above U+FFFF takes two units in a QString
    // and would not fit in one QChar.
    return refused ? QString::fromUcs4(&*refused, 1) : QString();
}

void FindDialog::NameCurrentField(const QString &caption)
{
    m_currentField->setText(EditorText::tr("Current field (%1)").arg(caption));
}

// Only the four action buttons change; Close and the text boxes stay usable without a document.
void FindDialog::SetSearchable(bool searchable)
{
    for (QPushButton *button : m_searchButtons)
        button->setEnabled(searchable);
}

SearchOptions FindDialog::Options(int currentField, CharsetId charset) const
{
    // Field 0 stands for all fields: with currentField 3, "Current field" gives 3 and "All fields"
    // gives 0. The values follow the member order of SearchOptions.
    return { QStringToUnits(m_find->text(), charset), charset, m_matchCase->isChecked(),
        m_wholeWords->isChecked(), m_currentField->isChecked() ? currentField : 0 };
}

std::u16string FindDialog::Replacement(CharsetId charset) const
{
    return QStringToUnits(m_replacement->text(), charset);
}

// The text is not trimmed, so a single space counts as something to search for.
bool FindDialog::HasSearchText() const { return !m_find->text().isEmpty(); }

void FindDialog::ShowStatus(const QString &status) { m_status->setText(status); }

void FindDialog::Present(const QString &selection)
{
    // A selection over several lines is ignored and the earlier search text stays, as a line edit
    // holds one line only.
    if (!selection.isEmpty() && !selection.contains(QLatin1Char('\n')))
        m_find->setText(selection);
    // m_placed is never reset, so the window is placed once and afterwards stays where the user
    // moved it.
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

// Needs a parent widget, which is used without a test for null.
void FindDialog::PlaceBesideParent()
{
    // Over the main window it would hide the match it selects: below it, where the screen has
    // room, otherwise where the window system puts it.
    const QWidget &window = *parentWidget()->window();
    const QRect screen = window.screen()->availableGeometry();
    // The window has not been shown yet, so its size is settled here before it is measured below.
    adjustSize();
    // QRect counts its bottom as top + height - 1. A main window at 100 and 600 high has its
    // bottom at 699, and the added 1 puts this window at 700, just under it.
    const QPoint below = window.frameGeometry().bottomLeft() + QPoint(0, 1);
    // The larger of the present size and the hint is tested in each direction. Unless the whole
    // rectangle fits on the screen, the window is not moved at all.
    if (screen.contains(QRect(below, frameSize().expandedTo(sizeHint()))))
        move(below);
}

} // namespace quorvane
