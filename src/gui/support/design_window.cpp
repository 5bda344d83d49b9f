// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/design_window.h"

#include "support/twips_rect.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace quorvane {

namespace {

constexpr qreal kDialogPointSize = 8.25;

// The designs' font where it is installed, else the desktop's own dialog font at the same size.
// Looked up once: a family that is not installed costs a search of the fallbacks each time a font
// naming it is first drawn. Among the installed families rather than through hasFamily, which
// asks fontconfig for the family's aliases first.
QFont DialogFont(const QFont &desktopFont)
{
    const QString design = QStringLiteral("MS Sans Serif");
    static const bool designInstalled
        = QFontDatabase::families().contains(design, Qt::CaseInsensitive);
    QFont font = desktopFont;
    if (designInstalled)
        font.setFamilies({ design, desktopFont.family() });
    font.setPointSizeF(kDialogPointSize);
    return font;
}

} // namespace

void SetUpDesignWindow(QWidget &window, const QString &caption, int widthTwips, int heightTwips)
{
    window.setWindowTitle(caption);
    window.setAccessibleName(caption);
    SetColour(window, QPalette::Window, kWindowGrey);
    window.setAutoFillBackground(true);
    window.setFont(DialogFont(window.font()));
    window.resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    CentreOnScreen(window);
}

void CentreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window.move(area.x() + area.width() / 2 - window.width() / 2,
        area.y() + area.height() / 2 - window.height() / 2);
}

QLabel *AddLabel(QWidget &parent, const QString &name, const QString &text, const QRect &twips,
    Qt::Alignment alignment)
{
    auto *label = new QLabel(&parent);
    label->setObjectName(name);
    // Labels show texts of the catalogue and of files too, which are never markup. The format
    // comes before the text, which a label would otherwise take in again (and an empty one not
    // at all: each text set is also an event for screen readers).
    label->setTextFormat(Qt::PlainText);
    if (!text.isEmpty())
        label->setText(text);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setGeometry(TwipsRect(twips));
    return label;
}

void MakeHeading(QLabel &label)
{
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
}

QPushButton *AddButton(
    QWidget &parent, const QString &name, const QString &caption, const QRect &twips)
{
    auto *button = new QPushButton(caption, &parent);
    button->setObjectName(name);
    button->setGeometry(TwipsRect(twips));
    return button;
}

QWidget *AddLine(
    QWidget &parent, const QString &name, int x1, int y1, int x2, int y2, const QColor &colour)
{
    auto *line = new QWidget(&parent);
    line->setObjectName(name);
    SetColour(*line, QPalette::Window,
        colour.isValid() ? colour : line->palette().color(QPalette::WindowText));
    line->setAutoFillBackground(true);
    PlaceLine(*line, x1, y1, x2, y2);
    return line;
}

void PlaceLine(QWidget &line, int x1, int y1, int x2, int y2)
{
    const int left = TwipsToPixels(std::min(x1, x2));
    const int top = TwipsToPixels(std::min(y1, y2));
    const int width = TwipsToPixels(std::abs(x2 - x1)) + 1;
    const int height = TwipsToPixels(std::abs(y2 - y1)) + 1;
    line.setGeometry(left, top, width, height);
}

} // namespace quorvane
