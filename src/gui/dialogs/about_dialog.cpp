/*
 * Builds a fixed-size window of labels with one Ok button, and handles two kinds of input itself.
 * A left click on the address label is caught by an event filter and copies the label's text, and
 * Esc is swallowed before QDialog sees it. The version label starts empty and is filled later
 * through SetCatalogueVersion.
 */
#include "dialogs/about_dialog.h"

#include "build_info.h"
#include "support/design_window.h"
#include "support/editor_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace quorvane {

namespace {

// Every label of the window is as wide as the window's text column and one line high.
QRect LabelRow(int top) { return QRect(120, top, 4695, 255); }

// The title, the notice, the hint and the credit lines: texts that only inform.
void AddTexts(QWidget &window)
{
    MakeHeading(*AddLabel(window, QStringLiteral("Label1"),
        EditorText::tr("Quorvane v1.00 pre-released beta"), LabelRow(120), Qt::AlignHCenter));
    AddLine(window, QStringLiteral("Line1"), 120, 360, 4800, 360);
    AddLabel(window, QStringLiteral("Label2"),
        EditorText::tr("An editor for the .EDT text files of Jagged Alliance 2."), LabelRow(480));
    AddLabel(window, QStringLiteral("Label7"), EditorText::tr("(click url to add to clipboard)"),
        LabelRow(1080), Qt::AlignHCenter);
    AddLabel(window, QStringLiteral("Label5_0"),
        EditorText::tr("Thanks to all who worked out the .EDT format."), LabelRow(1440),
        Qt::AlignHCenter);
    AddLabel(window, QStringLiteral("Label5_1"),
        EditorText::tr("Thanks for notes on the files of JA and JA:DG."), LabelRow(1680),
        Qt::AlignHCenter);
    MakeHeading(*AddLabel(window, QStringLiteral("Label3"), EditorText::tr("Types.ini:"),
        LabelRow(2040), Qt::AlignRight));
}

// The maintainer's web address, underlined and under a pointing hand, as links look.
QLabel *AddAddress(QWidget &window)
{
    // eventFilter copies this label's text as it stands, so the label must hold the bare address
    // and nothing else.
    QLabel *address = AddLabel(window, QStringLiteral("Label6"), QStringLiteral(QUORVANE_WEBSITE),
        LabelRow(840), Qt::AlignHCenter);
    QFont underlined = address->font();
    underlined.setUnderline(true);
    address->setFont(underlined);
    address->setCursor(Qt::PointingHandCursor);
    return address;
}

} // namespace

// CustomizeWindowHint with only the title hint asks for a title bar without a close button, which
// leaves Ok as the window's own way out.
AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form3"));
    SetUpDesignWindow(*this, EditorText::tr("About Quorvane"), 4920, 3120);
    // Reads the size that SetUpDesignWindow has just set, so it has to come after it.
    setFixedSize(size());

    // Made first, so it is first in the tab order.
    auto *ok = AddButton(
        *this, QStringLiteral("Command1"), EditorText::tr("Ok"), QRect(2040, 2640, 855, 375));
    AddTexts(*this);
    m_address = AddAddress(*this);
    // A QLabel has no signal for a plain click, so the dialog watches the label's events instead.
    m_address->installEventFilter(this);
    m_version
        = AddLabel(*this, QStringLiteral("Label4"), QString(), LabelRow(2280), Qt::AlignRight);

    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &AboutDialog::accept);
}

void AboutDialog::SetCatalogueVersion(const QString &version) { m_version->setText(version); }

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, as only mouse events may be read as QMouseEvent.
    // Other buttons and other events take the usual path.
    if (watched == m_address && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        QGuiApplication::clipboard()->setText(m_address->text());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would call reject for Esc. Other keys, Enter among them, still get its handling.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace quorvane
