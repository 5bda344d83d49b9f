// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/markup_symbols_dialog.h"

#include "support/design_window.h"
#include "support/editor_text.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace quorvane {

namespace {

// Builds a window of fixed size that shows a small table of markup tags with their ASCII numbers
// and meanings, an explanation below it and a Done button. The constructor sets up the window
// first, then has one helper each add the headings, the rows, the ruled lines and the explanation.
// These are child widgets at fixed places in twips, so the helpers share one grid of column and
// row positions that must be changed together. The table's texts come from a constant array and
// are translated as the rows are added.
struct MarkupRow
{
    const char16_t *Tag;
    const char16_t *Ascii;
    const char *Description; // translated when shown
};

// QT_TRANSLATE_NOOP only marks a text for translation. Its context has to be the one
// EditorText::tr looks in, or AddRows shows the English text.
constexpr std::array<MarkupRow, 3> kRows { {
    { u"<B2>", u"178", QT_TRANSLATE_NOOP("quorvane::EditorText", "Line feed") },
    { u"<B3>", u"179", QT_TRANSLATE_NOOP("quorvane::EditorText", "Boldface") },
    { u"<B4>", u"180", QT_TRANSLATE_NOOP("quorvane::EditorText", "Center") },
} };

// The rows start at 480, 720 and 960, and the last ends at 960 + 255 = 1215, above the closing
// line at 1320. A fourth would reach from 1200 to 1455, across that line and into the explanation
// at 1440.
constexpr int kFirstRowTop = 480;
constexpr int kRowHeight = 240;

void AddHeadings(QWidget &window)
{
    const auto heading = [&window](const char16_t *name, const QString &text, const QRect &twips) {
        MakeHeading(*AddLabel(window, QString::fromUtf16(name), text, twips, Qt::AlignHCenter));
    };
    heading(u"lbl_file", EditorText::tr("File"), QRect(120, 120, 975, 255));
    heading(u"lbl_tag", EditorText::tr("Tag"), QRect(1080, 120, 735, 255));
    heading(u"lbl_ascii", EditorText::tr("ASCII"), QRect(1800, 120, 855, 255));
    heading(u"lbl_desc", EditorText::tr("Description"), QRect(2640, 120, 2775, 255));
}

void AddRows(QWidget &window)
{
    for (int i = 0; i < static_cast<int>(kRows.size()); ++i) {
        const MarkupRow &row = kRows[static_cast<size_t>(i)];
        const int top = kFirstRowTop + i * kRowHeight;
        // The file labels are numbered from 0 and the other columns from 1: the first row has
        // lbl_file1_0 but lbl_tag1_1.
        const QString number = QString::number(i + 1);
        AddLabel(window, QStringLiteral("lbl_file1_") + QString::number(i),
            QStringLiteral("email.edt"), QRect(240, top, 855, 255));
        AddLabel(window, QStringLiteral("lbl_tag1_") + number, QString::fromUtf16(row.Tag),
            QRect(1200, top, 615, 255));
        AddLabel(window, QStringLiteral("lbl_ascii1_") + number, QString::fromUtf16(row.Ascii),
            QRect(1920, top, 735, 255));
        AddLabel(window, QStringLiteral("lbl_desc1_") + number, EditorText::tr(row.Description),
            QRect(2760, top, 2655, 255));
    }
}

void AddRules(QWidget &window)
{
    AddLine(window, QStringLiteral("Line1"), 120, 360, 5400, 360);
    // The upright lines stand at the left edges of the Tag, ASCII and Description headings: 1080,
    // 1800 and 2640.
    AddLine(window, QStringLiteral("Line2"), 1080, 120, 1080, 1320);
    AddLine(window, QStringLiteral("Line3"), 1800, 120, 1800, 1320);
    AddLine(window, QStringLiteral("Line4"), 120, 1320, 5400, 1320);
    AddLine(window, QStringLiteral("Line5"), 2640, 120, 2640, 1320);
}

void AddExplanation(QWidget &window)
{
    QLabel *text = AddLabel(window, QStringLiteral("Label1"),
        EditorText::tr(
            "To use a markup symbol just enter the appropriate tag in the text. Starting "
            "and closing tags are the same. Also, there must be a space (ASCII 32) "
            "between the tag and the ordinary text (for some reason)."),
        QRect(120, 1440, 5295, 975), Qt::AlignHCenter);
    text->setWordWrap(true);
}

} // namespace

MarkupSymbolsDialog::MarkupSymbolsDialog(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form7"));
    SetUpDesignWindow(*this, EditorText::tr("Markup symbols"), 5520, 3000);
    // Freezes the size the window has at this point, so it has to follow SetUpDesignWindow.
    setFixedSize(size());

    AddHeadings(*this);
    AddRows(*this);
    AddRules(*this);
    AddExplanation(*this);

    // The only control that takes the focus, so Enter presses it as well as Esc.
    auto *done = AddButton(
        *this, QStringLiteral("Command1"), EditorText::tr("Done"), QRect(2160, 2520, 1215, 375));
    done->setFocus();
    // Done ends in reject() just as Esc and the close button do, so the dialog's result is the
    // same for each.
    connect(done, &QPushButton::clicked, this, &MarkupSymbolsDialog::reject);
}

} // namespace quorvane
