// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/game_preview.h"

#include "gamefonts/game_font.h"
#include "support/editor_text.h"
#include "widgets/game_text_image.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvane {

namespace {

int WidestLine(const TextLayout &layout)
{
    int widest = 0;
    for (const TextLine &line : layout.Lines)
        widest = std::max(widest, line.Width);
    return widest;
}

// Needs fit.Font to be set. The step down from one line to the next: a font 10 high with a gap of
// 2 gives 12.
int LineHeight(const FieldFit &fit, const GameFieldLayout &layout)
{
    return fit.Font->Height() + layout.Box.Gap;
}

// The height the limit allows, in pixels from the top of the box; 0 for none.
int LimitHeight(const FieldFit &fit, const GameFieldLayout &layout)
{
    // A limit in lines wins over one in pixels. The last line counts with its gap too: 3 lines of
    // 12 give 36.
    if (layout.Limit.Lines > 0)
        return layout.Limit.Lines * LineHeight(fit, layout);
    return layout.Limit.Height;
}

// The marks over the scaled text, one pixel wide whatever the zoom.
void DrawMarks(QImage &image, const FieldFit &fit, const GameFieldLayout &layout, int zoom)
{
    QPainter painter(&image);
    // The margin was scaled along with the text, so the box's corner lies at 4 * 3 = 12 when the
    // zoom is 3.
    const int origin = kPreviewMargin * zoom;
    // Turns a length in the game's pixels, counted from the box's corner, into a place in the
    // scaled image: 10 at zoom 3 gives 12 + 30 = 42. It serves both axes, as the margin is the
    // same on each.
    const auto at = [origin, zoom](int pixels) { return origin + pixels * zoom; };
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    // The - 1 keeps the mark on the line's own last row of pixels: a line at Y 0 and 10 high, at
    // zoom 2, is marked at 8 + 20 - 1 = 27.
    for (const TextLine &line : fit.Layout.Lines)
        painter.drawLine(
            origin, at(line.Y + line.Height) - 1, image.width(), at(line.Y + line.Height) - 1);
    painter.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    // Each line is compared with the one before it, hence the start at 1; a layout of no lines or
    // one has no page break to mark.
    for (size_t i = 1; i < fit.Layout.Lines.size(); ++i)
        if (fit.Layout.Lines[i].Page != fit.Layout.Lines[i - 1].Page)
            painter.drawLine(
                0, at(fit.Layout.Lines[i].Y), image.width(), at(fit.Layout.Lines[i].Y));
    painter.setPen(QPen(QColor(40, 90, 200), 1));
    if (layout.Box.Width > 0)
        painter.drawLine(at(layout.Box.Width), 0, at(layout.Box.Width), image.height());
    // Drawn last, so it covers a page break at the same height. A limit of 36 at zoom 1 is drawn
    // at 4 + 36 = 40, the first row below what is allowed.
    if (const int limit = LimitHeight(fit, layout); limit > 0) {
        painter.setPen(QPen(QColor(200, 40, 40), 1));
        painter.drawLine(0, at(limit), image.width(), at(limit));
    }
}

QString RoutineName(const GameFieldLayout &layout)
{
    // Tested before the routine: a quoted field is named a dialogue box whatever routine its box
    // has.
    if (layout.Quoted)
        return EditorText::tr("dialogue box");
    switch (layout.Box.Routine) {
    case WrapRoutine::SingleLine:
        return EditorText::tr("one line");
    case WrapRoutine::CutLine:
        return EditorText::tr("one line, cut with \"...\"");
    case WrapRoutine::Plain:
        return EditorText::tr("plain wrap");
    case WrapRoutine::Paragraph:
        return EditorText::tr("paragraph wrap");
    }
    return {};
}

// "1 line", "3 lines".
QString Count(int count, const QString &one, const QString &many)
{
    // Only 1 takes the singular, so 0 reads "0 lines". The pattern is translated before the number
    // goes in, which lets a translation place the number where it likes.
    return (count == 1 ? one : many).arg(count);
}

// "FONT10ARIAL, 470 px, plain wrap: 3 lines, 36 px", then the verdict and the notes, one a line.
QString StatusOf(const FieldFit &fit, const GameFieldLayout &layout)
{
    QStringList lines;
    QString summary = QString::fromStdString(layout.Font);
    if (layout.Box.Width > 0)
        summary += QStringLiteral(", ") + QString::number(layout.Box.Width) + QStringLiteral(" px");
    summary += QStringLiteral(", ") + RoutineName(layout) + QStringLiteral(": ")
        + Count(static_cast<int>(fit.Layout.Lines.size()), EditorText::tr("%1 line"),
            EditorText::tr("%1 lines"))
        + QStringLiteral(", ") + QString::number(fit.Layout.ReservedHeight) + QStringLiteral(" px");
    if (fit.Layout.Pages > 1)
        summary += QStringLiteral(", ")
            + Count(fit.Layout.Pages, EditorText::tr("%1 page"), EditorText::tr("%1 pages"));
    lines << summary;
    if (!fit.Verdict.Fits)
        lines << EditorText::tr("Does not fit: %1").arg(QString::fromStdString(fit.Verdict.Reason));
    for (const LayoutNote &note : fit.Layout.Notes)
        lines << QString::fromStdString(note.Text);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QImage PreviewImage(
    const FieldFit &fit, const GameFieldLayout &layout, GameVersion version, int zoom)
{
    const TextLayout &text = fit.Layout;
    // The widest of box and text, so a line that runs past the box is still shown whole: a box of
    // 100 with a line of 130 gives 130, and an image 130 + 8 + 1 = 139 wide. The 1 keeps the size
    // positive when all else is 0.
    const int width = std::max({ layout.Box.Width, text.BoxWidth, WidestLine(text), 1 });
    // The limit counts here so that its mark falls inside the image even under a short text.
    const int height = std::max({ text.Height, text.ReservedHeight, LimitHeight(fit, layout), 1 });
    const GameTextColours colours = LaptopColours(*fit.Font);
    QImage image(
        width + 2 * kPreviewMargin + 1, height + 2 * kPreviewMargin + 1, QImage::Format_RGB32);
    image.fill(colours.Background);
    DrawGameText(
        image, QPoint(kPreviewMargin, kPreviewMargin), text, *fit.Font, fit.Bold, version, colours);
    // Whole pixels as the game's, at two to four times their size.
    if (zoom > 1)
        image = image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The marks come after the scaling; drawn before it, they would grow as thick as the zoom.
    DrawMarks(image, fit, layout, zoom);
    return image;
}

GamePreview::GamePreview(QWidget *parent)
    : QWidget(parent)
    , m_zoomChoice(new QComboBox(this))
    , m_picture(new QLabel(this))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("GamePreview"));
    setAccessibleName(EditorText::tr("Game preview"));
    m_zoomChoice->setObjectName(QStringLiteral("PreviewZoom"));
    m_zoomChoice->setAccessibleName(EditorText::tr("Zoom"));
    // Row i stands for zoom i + 1; the connection below and SetZoom both rely on this order.
    for (int zoom = 1; zoom <= kMaxZoom; ++zoom)
        m_zoomChoice->addItem(QStringLiteral("\u00d7") + QString::number(zoom));
    // Connected once the rows are in, so that the first row becoming current does not call SetZoom
    // while the pane is still being built.
    connect(m_zoomChoice, &QComboBox::currentIndexChanged, this,
        [this](int index) { SetZoom(index + 1); });
    m_picture->setObjectName(QStringLiteral("PreviewImage"));
    m_picture->setTextFormat(Qt::PlainText);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_picture);
    // The label fills the view when the drawing is smaller; its top left alignment then keeps the
    // drawing in the corner.
    scroll->setWidgetResizable(true);
    m_status->setObjectName(QStringLiteral("PreviewStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *zoomRow = new QHBoxLayout;
    auto *zoomLabel = new QLabel(EditorText::tr("Zoom:"), this);
    zoomLabel->setTextFormat(Qt::PlainText);
    zoomLabel->setBuddy(m_zoomChoice);
    zoomRow->addWidget(zoomLabel);
    zoomRow->addWidget(m_zoomChoice);
    zoomRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(zoomRow);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_status);
    ShowMessage({});
}

void GamePreview::ShowFit(const FieldFit &fit, const GameFieldLayout &layout, GameVersion version)
{
    // Without a font nothing can be drawn or measured, so the fit's problem takes the place of the
    // previous drawing and its status.
    if (!fit.Font) {
        ShowMessage(QString::fromStdString(fit.Problem));
        return;
    }
    // Kept so that a change of zoom can draw again without the caller.
    m_fit = fit;
    m_layout = layout;
    m_version = version;
    m_status->setText(StatusOf(fit, layout));
    Redraw();
}

void GamePreview::ShowMessage(const QString &text)
{
    // With no fit kept, Redraw returns at once, so changing the zoom under a message leaves the
    // message as it is.
    m_fit.reset();
    m_image = QImage();
    m_picture->clear();
    m_status->setText(text);
}

void GamePreview::SetZoom(int zoom)
{
    zoom = std::clamp(zoom, 1, kMaxZoom);
    if (zoom == m_zoom)
        return;
    // Set before the combo box, whose signal calls SetZoom again: SetZoom(3) selects row 2, the
    // signal asks for zoom 3, and the test above ends that inner call. In the other order the
    // inner call would draw as well.
    m_zoom = zoom;
    m_zoomChoice->setCurrentIndex(zoom - 1);
    Redraw();
}

QString GamePreview::Status() const { return m_status->text(); }

void GamePreview::Redraw()
{
    if (!m_fit)
        return;
    m_image = PreviewImage(*m_fit, m_layout, m_version, m_zoom);
    m_picture->setPixmap(QPixmap::fromImage(m_image));
}

} // namespace quorvane
