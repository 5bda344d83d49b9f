#pragma once

#include "catalogue/game_layout.h"
#include "fitting/field_fit.h"
#include "gamefonts/game_version.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;

namespace quorvane {

// The current field drawn as the game draws it (GamePreview): the game's glyphs at the game's
// size, or two to four times it, in the field's box, with the lines, the box's edge, its limit and
// the pages marked; below it what the layout came to and why the text does not fit.
class GamePreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxZoom = 4;

    explicit GamePreview(QWidget *parent = nullptr);

    // Draws fit, whose fonts must outlive the next call, with its field's layout.
    void ShowFit(const FieldFit &fit, const GameFieldLayout &layout, GameVersion version);
    // Shows text in place of a drawing: why there is nothing to draw.
    void ShowMessage(const QString &text);

    int Zoom() const { return m_zoom; }
    void SetZoom(int zoom);
    // What the pane shows: the drawing with its marks at the zoom, null for a message.
    const QImage &Image() const { return m_image; }
    QString Status() const;

private:
    void Redraw();

    QComboBox *m_zoomChoice;
    QLabel *m_picture;
    QLabel *m_status;
    int m_zoom = 1;
    std::optional<FieldFit> m_fit;
    GameFieldLayout m_layout;
    GameVersion m_version = GameVersion::English;
    QImage m_image;
};

// The drawing of the preview at zoom: the text on the laptop's colours, with room around the box,
// and the marks of its lines, box edge, limit and pages. fit must have its font.
QImage PreviewImage(
    const FieldFit &fit, const GameFieldLayout &layout, GameVersion version, int zoom);

// The pixels the preview leaves around the box, at the game's size.
inline constexpr int kPreviewMargin = 4;

} // namespace quorvane
