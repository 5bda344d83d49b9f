#include "mainwindow/main_window.h"

#include "catalogue/catalogue.h"
#include "dialogs/about_dialog.h"
#include "dialogs/identify_dialog.h"
#include "dialogs/markup_symbols_dialog.h"
#include "dialogs/readme_dialog.h"
#include "mainwindow/charset_commands.h"
#include "mainwindow/commands.h"
#include "mainwindow/edit_commands.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/program_icon.h"
#include "mainwindow/record_editing.h"
#include "recovery/recovery_keeper.h"
#include "support/design_window.h"
#include "support/prompts.h"
#include "support/twips_rect.h"

#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>

namespace quorvane {

namespace {

int SplitterButtons(Qt::MouseButtons buttons)
{
    int bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= kLeftButton;
    if (buttons & Qt::RightButton)
        bits |= kRightButton;
    if (buttons & Qt::MiddleButton)
        bits |= kMiddleButton;
    if (buttons & ~(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))
        bits |= kOtherButton;
    return bits;
}

// On the window grey, the toolkit's own disabled text all but vanishes; the greyed Edit menu and
// the boxes of the empty row are drawn in dark grey instead.
void ShowDisabledTextGreyed(QWidget &window)
{
    QPalette palette = window.palette();
    const QColor greyed(127, 127, 127);
    for (const QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        palette.setColor(QPalette::Disabled, role, greyed);
    window.setPalette(palette);
}

// Undo and Redo in a box take the document's history, across records, not the box's own.
bool IsHistoryKey(const QKeyEvent &key)
{
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)
        || key.keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)
        || key.keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}

bool IsDragEvent(const QEvent &event)
{
    return event.type() == QEvent::DragEnter || event.type() == QEvent::DragMove
        || event.type() == QEvent::Drop;
}

// The one local file a drag carries, as file managers offer it; "" for text or several files.
QString DraggedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1
        || !data->urls().constFirst().isLocalFile())
        return {};
    return data->urls().constFirst().toLocalFile();
}

bool SameSize(const PaneBox &a, const PaneBox &b)
{
    return a.width == b.width && a.height == b.height;
}

} // namespace

MainWindow::MainWindow(
    const Catalogue &catalogue, const DataFolders &folders, Prompts &prompts, QWidget *parent)
    : QMainWindow(parent)
    , m_folders(folders)
    , m_identify(new IdentifyDialog(catalogue, this))
    , m_about(new AboutDialog(this))
    , m_prompts(prompts)
    , m_session(catalogue, m_prompts, *m_identify)
    , m_recovery(std::make_unique<RecoveryKeeper>(m_session, RecoveryFolder()))
{
    setObjectName(QStringLiteral("Form1"));
    SetUpDesignWindow(*this, ProgramTitle(), 7860, 5070);
    setWindowIcon(ProgramIcon());
    ShowDisabledTextGreyed(*this);
    m_session.view.window = this;
    m_session.view.menu = BuildMainMenu(*this, m_folders, m_prompts);
    m_prompts.SetKeep([this] { m_recovery->KeepNow(); });
    m_session.onChanged = [this](bool changed) {
        if (changed)
            m_recovery->Edited();
        else
            m_recovery->Settled();
    };
    setAcceptDrops(true);
    BuildPanes();
    ConnectMenu();
    ConnectRecordEditing();
    new EditCommands(m_session, *this);
}

// The controls outlive the session while the window is taken down; none may reach it then.
MainWindow::~MainWindow()
{
    m_session.onChanged = nullptr;
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    m_session.history.disconnect();
}

void MainWindow::BuildPanes()
{
    auto *clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(clientArea);
    m_listPane = BuildListPane(*clientArea);
    m_sizer = new QWidget(clientArea);
    m_sizer->setObjectName(QStringLiteral("Sizer"));
    m_sizer->setAutoFillBackground(true);
    m_sizer->setCursor(Qt::SizeHorCursor);
    m_session.view.list = m_listPane.list;
    m_session.view.fieldPane = BuildFieldPane(*clientArea);
    ApplyPanes(PlacePanes(kDesignPanes));
    clientArea->installEventFilter(this);
    m_sizer->installEventFilter(this);
}

void MainWindow::ConnectMenu()
{
    const MainMenu &menu = m_session.view.menu;
    connect(menu.newDocument, &QAction::triggered, this, [this] { NewDocument(m_session); });
    connect(menu.open, &QAction::triggered, this, [this] { OpenDocument(m_session); });
    connect(menu.close, &QAction::triggered, this, [this] { CloseDocument(m_session); });
    connect(menu.save, &QAction::triggered, this, [this] { SaveDocument(m_session); });
    connect(menu.saveAs, &QAction::triggered, this, [this] { SaveDocumentAs(m_session); });
    connect(menu.quit, &QAction::triggered, this, &MainWindow::close);
    for (const CharsetId charset : kAllCharsets)
        connect(menu.charsets.Item(charset), &QAction::triggered, this,
            [this, charset] { SwitchCharset(m_session, charset); });
    connect(menu.readme, &QAction::triggered, this, [this] {
        ReadmeDialog readme(m_folders, this);
        m_session.prompts.ShowModal(readme);
    });
    connect(menu.markup, &QAction::triggered, this, [this] {
        MarkupSymbolsDialog markup(this);
        m_session.prompts.ShowModal(markup);
    });
    connect(
        menu.about, &QAction::triggered, this, [this] { m_session.prompts.ShowModal(*m_about); });
}

void MainWindow::ConnectRecordEditing()
{
    connect(m_session.view.list, &QListWidget::currentRowChanged, this,
        [this] { ShowRecord(m_session); });
    for (int field = 1; field <= FileType::kMaxFields; ++field) {
        const FieldControls &controls
            = m_session.view.fieldPane.fields[static_cast<size_t>(field - 1)];
        const auto store = [this, field] { StoreFieldEdit(m_session, field); };
        connect(controls.multiLine, &QPlainTextEdit::textChanged, this, store);
        connect(controls.singleLine, &QLineEdit::textChanged, this, store);
        controls.multiLine->installEventFilter(this);
        // The boxes take drops of text themselves; a file's drop is the window's.
        controls.multiLine->viewport()->installEventFilter(this);
        controls.singleLine->installEventFilter(this);
    }
    m_session.view.list->viewport()->installEventFilter(this);
}

void MainWindow::ApplyPanes(const MainPanes &panes)
{
    const MainPanes before = m_panes;
    m_panes = panes;
    PlacePane(*m_listPane.frame, panes.leftFrame);
    PlacePane(*m_sizer, panes.sizer);
    FieldPane &fieldPane = m_session.view.fieldPane;
    PlacePane(*fieldPane.frame, panes.rightFrame);
    if (!SameSize(before.leftFrame, panes.leftFrame))
        LayOutListPane(m_listPane, panes.leftFrame.width, panes.leftFrame.height);
    if (!SameSize(before.rightFrame, panes.rightFrame)) {
        fieldPane.width = panes.rightFrame.width;
        fieldPane.height = panes.rightFrame.height;
        LayOutFields(fieldPane, m_session.document);
    }
}

bool MainWindow::HandleSizerMouse(const QEvent &event)
{
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseMove)
        return false;
    const auto &mouse = static_cast<const QMouseEvent &>(event);
    const int pointerX = WholeTwips(mouse.position().x() * kTwipsPerPixel);
    if (event.type() == QEvent::MouseButtonPress) {
        m_grabOffset = pointerX;
        return true;
    }
    ApplyPanes(DragSplitter(m_panes, m_grabOffset, pointerX, SplitterButtons(mouse.buttons()),
        PixelsToTwips(centralWidget()->width())));
    return true;
}

bool MainWindow::HandleFileDrag(QEvent &event)
{
    auto &drop = static_cast<QDropEvent &>(event);
    const QString file = DraggedFile(drop.mimeData());
    if (file.isEmpty())
        return false;
    drop.acceptProposedAction();
    // After the drop has ended: the save question and the Identify dialog must not hold up the
    // program the file came from.
    if (event.type() == QEvent::Drop)
        QTimer::singleShot(0, this, [this, file] { OpenDocumentFile(m_session, file); });
    return true;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (IsDragEvent(*event) && HandleFileDrag(*event))
        return true;
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        const QSize inner = centralWidget()->size();
        ApplyPanes(
            ResizePanes(m_panes, PixelsToTwips(inner.width()), PixelsToTwips(inner.height())));
        return false;
    }
    if (watched == m_sizer)
        return HandleSizerMouse(*event);
    if (watched == m_session.view.list->viewport() && event->type() == QEvent::ToolTip)
        return ShowCutOffRowTip(*m_session.view.list, static_cast<const QHelpEvent &>(*event));
    if (qobject_cast<QPlainTextEdit *>(watched) || qobject_cast<QLineEdit *>(watched))
        return FilterBoxEvent(static_cast<QWidget &>(*watched), *event);
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::FilterBoxEvent(QWidget &box, QEvent &event)
{
    switch (event.type()) {
    case QEvent::FocusIn:
        m_session.editField = box.objectName().section(QLatin1Char('_'), 1).toInt();
        return false;
    case QEvent::ShortcutOverride:
        // Not claimed by the box, the keys reach the Undo and Redo items.
        if (IsHistoryKey(static_cast<const QKeyEvent &>(event))) {
            event.ignore();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (IsHistoryKey(static_cast<const QKeyEvent &>(event)))
            return true;
        if (auto *multiLine = qobject_cast<QPlainTextEdit *>(&box))
            return FilterMultiLineKey(*multiLine, static_cast<const QKeyEvent &>(event));
        return false;
    default:
        return false;
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!HandleFileDrag(*event))
        event->ignore();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (!HandleFileDrag(*event))
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (!HandleFileDrag(*event))
        event->ignore();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (EndSession(m_session))
        event->accept();
    else
        event->ignore();
}

} // namespace quorvane
