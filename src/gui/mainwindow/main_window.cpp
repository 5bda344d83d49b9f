// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/main_window.h"

#include "catalogue/catalogue.h"
#include "dialogs/about_dialog.h"
#include "dialogs/identify_dialog.h"
#include "dialogs/markup_symbols_dialog.h"
#include "dialogs/readme_dialog.h"
#include "mainwindow/charset_commands.h"
#include "mainwindow/commands.h"
#include "mainwindow/edit_commands.h"
#include "mainwindow/game_preview_controller.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/program_icon.h"
#include "mainwindow/record_editor.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_offer.h"
#include "support/design_window.h"
#include "support/editor_text.h"
#include "support/prompts.h"
#include "support/shown_caption.h"
#include "support/twips_rect.h"
#include "widgets/box_context_menu.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>

namespace quorvane {

namespace {

// Builds the main window and routes its events to the parts that handle them. The menu and panes
// come first, then the record editor and the session made from them, and last the edit commands
// and the game preview, which need both or the editor; the destructor deletes the helpers in the
// opposite order. A single event filter watches the central area, the sizer, the list and the
// field boxes: resizes and sizer drags end in ApplyPanes, a dragged file in HandleFileDrag, and
// box events in FilterBoxEvent. Signals of the document keep the title, the menu states and the
// charset items in step with it.
int SplitterButtons(Qt::MouseButtons buttons)
{
    int bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= kLeftButton;
    if (buttons & Qt::RightButton)
        bits |= kRightButton;
    if (buttons & Qt::MiddleButton)
        bits |= kMiddleButton;
    // Buttons beyond the three share one bit, so a left button held with a side button gives
    // kLeftButton | kOtherButton.
    if (buttons & ~(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))
        bits |= kOtherButton;
    return bits;
}

// On the window grey, the toolkit's own disabled text all but vanishes; the greyed Edit menu and
// the boxes of the empty row are drawn in dark grey instead.
void ShowDisabledTextGreyed(QWidget &window)
{
    QPalette palette = window.palette();
    // Set for the Disabled group alone, so enabled text keeps its colours; child widgets inherit
    // the palette from the window.
    const QColor greyed(127, 127, 127);
    for (const QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        palette.setColor(QPalette::Disabled, role, greyed);
    window.setPalette(palette);
}

// Undo and Redo in a box take the document's history, across records, not the box's own.
bool IsHistoryKey(const QKeyEvent &key)
{
    // The two combinations spelled out are those RedoKeys adds to the platform's own. The lists
    // must agree, or a box would handle a key itself that the Redo item shows as its shortcut.
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)
        || key.keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)
        || key.keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}

// These three types are all QDropEvent or derived from it, which HandleFileDrag's cast relies on.
// DragLeave is not, so it must stay out.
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
    return QDir::toNativeSeparators(data->urls().constFirst().toLocalFile());
}

// Positions are left out on purpose: a pane that merely moved needs no new layout inside.
bool SameSize(const PaneBox &a, const PaneBox &b)
{
    return a.Width == b.Width && a.Height == b.Height;
}

} // namespace

QString ProgramTitle() { return QStringLiteral("Quorvane"); }

MainWindow::MainWindow(
    const Catalogue &catalogue, const DataFolders &folders, Prompts &prompts, QWidget *parent)
    : QMainWindow(parent)
    , m_folders(folders)
    , m_identify(new IdentifyDialog(catalogue, this))
    , m_about(new AboutDialog(this))
    , m_prompts(prompts)
    , m_recovery(std::make_unique<RecoveryKeeper>(m_document, m_prompts, RecoveryFolder()))
{
    setObjectName(QStringLiteral("Form1"));
    SetUpDesignWindow(*this, ProgramTitle(), 7860, 5070);
    setWindowIcon(ProgramIcon());
    ShowDisabledTextGreyed(*this);
    m_menu = BuildMainMenu(*this, m_folders, m_prompts, m_document.History());
    m_prompts.SetKeep([this] { m_recovery->KeepNow(); });
    setAcceptDrops(true);
    BuildPanes();
    m_editor = new RecordEditor(m_document, *m_listPane.List, m_fieldPane, this);
    // The Settings optional is dereferenced here, so the menu that fills it has to be built before
    // the session, and so does the editor that serves as its view.
    m_session.emplace(Session { .Catalogue = catalogue,
        .Prompts = m_prompts,
        .Identify = *m_identify,
        .Settings = *m_menu.Settings,
        .Document = m_document,
        .View = *m_editor });
    // The handlers dereference m_session when they run, so it is in place before they are
    // connected.
    ConnectMenu();
    ConnectDocument();
    WatchFieldBoxes();
    m_editCommands = new EditCommands(*m_session, *m_editor, m_menu, *this);
    BuildGamePreview();
}

// The controls outlive the document while the window is taken down; none may reach it then.
MainWindow::~MainWindow()
{
    // The preview and the edit commands hold references to the editor, so they go before it, and
    // all three go while the document still exists.
    delete m_gamePreview;
    delete m_editCommands;
    delete m_editor;
    // Child widgets are destroyed by the base class, after this class's members are gone. A signal
    // sent that late would otherwise run a handler on them.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    // Without arguments this cuts the stack off from all its receivers, the Undo and Redo items
    // included, and not just from this window.
    m_document.History().disconnect();
    m_document.disconnect();
}

bool MainWindow::OfferRecovery()
{
    // The qualified name picks the free function; unqualified, it would find this member instead.
    return quorvane::OfferRecovery(
        { .Catalogue = m_session->Catalogue,
            .Document = m_document,
            .Prompts = m_prompts,
            .CloseDocument = [this] { return CloseDocument(*m_session); } },
        *m_recovery);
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
    m_fieldPane = BuildFieldPane(*clientArea);
    // The design boxes are applied before the filters are installed, so the first resize event
    // already has boxes in m_panes to start from.
    ApplyPanes(PlacePanes(kDesignPanes));
    clientArea->installEventFilter(this);
    m_sizer->installEventFilter(this);
}

void MainWindow::BuildGamePreview()
{
    auto *pane = new QDockWidget(EditorText::tr("Game preview"), this);
    pane->setObjectName(QStringLiteral("GamePreviewDock"));
    addDockWidget(Qt::BottomDockWidgetArea, pane);
    // Hidden, the pane leaves the window's layout as designed.
    pane->hide();
    // The Options menu is found by its objectName. findChild gives null for an unknown name and
    // the result is dereferenced, so the name here must match the one the menu is given.
    m_gamePreview = new GamePreviewController(m_document, *m_editor, *pane, m_prompts,
        *menuBar()->findChild<QMenu *>(QStringLiteral("mnuops")), m_folders.User, this);
}

void MainWindow::ConnectMenu()
{
    const MainMenu &menu = m_menu;
    connect(menu.NewDocument, &QAction::triggered, this, [this] { NewDocument(*m_session); });
    connect(menu.Open, &QAction::triggered, this, [this] { OpenDocument(*m_session); });
    connect(menu.Close, &QAction::triggered, this, [this] { CloseDocument(*m_session); });
    connect(menu.Save, &QAction::triggered, this, [this] { SaveDocument(*m_session); });
    connect(menu.SaveAs, &QAction::triggered, this, [this] { SaveDocumentAs(*m_session); });
    // Quitting goes through close, so closeEvent asks EndSession just as it does for the title
    // bar's button.
    connect(menu.Quit, &QAction::triggered, this, &MainWindow::close);
    for (const CharsetId charset : kAllCharsets)
        connect(menu.Charsets.Item(charset), &QAction::triggered, this,
            [this, charset] { SwitchCharset(*m_session, charset); });
    connect(menu.Readme, &QAction::triggered, this, [this] {
        // Made for this one showing and gone when the handler returns, unlike the About window,
        // which is made once with the main window.
        ReadmeDialog readme(m_folders, this);
        m_prompts.ShowModal(readme);
    });
    connect(menu.Markup, &QAction::triggered, this, [this] {
        MarkupSymbolsDialog markup(this);
        m_prompts.ShowModal(markup);
    });
    connect(menu.About, &QAction::triggered, this, [this] { m_prompts.ShowModal(*m_about); });
}

void MainWindow::ConnectDocument()
{
    connect(&m_document, &EditorDocument::fileNameChanged, this, &MainWindow::ShowDocumentName);
    connect(&m_document, &EditorDocument::modifiedChanged, this, &MainWindow::ShowModifiedMark);
    // A reset comes with opening and closing alike, so the state is read from the document when
    // the signal arrives.
    connect(&m_document, &EditorDocument::documentReset, this,
        [this] { EnableDocumentMenus(m_document.IsOpen()); });
    connect(&m_document, &EditorDocument::charsetChanged, this,
        [this] { ShowCharset(m_menu.Charsets, m_document); });
}

void MainWindow::ShowDocumentName()
{
    if (!m_document.IsOpen())
        return;
    // The platform's modified mark stands in for "[*]" while there are unsaved changes.
    setWindowTitle(ProgramTitle() + QStringLiteral(" - ") + m_document.CurrentFileName()
        + QStringLiteral("[*]"));
    // Set after the title, because the caption is taken from the window itself.
    setAccessibleName(ShownCaption(*this));
}

void MainWindow::ShowModifiedMark(bool modified)
{
    setWindowModified(modified);
    // Screen readers are told of unsaved changes as the title bar shows them.
    setAccessibleName(ShownCaption(*this));
}

// Undo, Redo and the record items are not switched here: the first two follow the history, and
// Cut, Copy and Paste follow the shown record in EditCommands.
void MainWindow::EnableDocumentMenus(bool enabled)
{
    m_menu.Close->setEnabled(enabled);
    m_menu.Save->setEnabled(enabled);
    m_menu.SaveAs->setEnabled(enabled);
    m_menu.Edit->setEnabled(enabled);
    // The menu and its entry in the bar were disabled separately when built, so both are switched
    // here.
    m_menu.Edit->menuAction()->setEnabled(enabled);
    // A greyed menu still passes its items' keys on; the items need a document too.
    for (QAction *item : DocumentItems(m_menu))
        item->setEnabled(enabled);
    ShowCharset(m_menu.Charsets, m_document);
}

void MainWindow::WatchFieldBoxes()
{
    for (const FieldControls &controls : m_fieldPane.Fields) {
        controls.MultiLine->installEventFilter(this);
        // The boxes take drops of text themselves; a file's drop is the window's.
        controls.MultiLine->viewport()->installEventFilter(this);
        controls.SingleLine->installEventFilter(this);
    }
    // A scroll area's mouse, tool tip and drag events arrive at its viewport, so watching the list
    // alone would miss them.
    m_listPane.List->viewport()->installEventFilter(this);
}

void MainWindow::ApplyPanes(const MainPanes &panes)
{
    // Copied before m_panes is replaced, for the size comparisons below. The new boxes are then
    // the starting point of the next drag or resize.
    const MainPanes before = m_panes;
    m_panes = panes;
    PlacePane(*m_listPane.Frame, panes.LeftFrame);
    PlacePane(*m_sizer, panes.Sizer);
    FieldPane &fieldPane = m_fieldPane;
    PlacePane(*fieldPane.Frame, panes.RightFrame);
    // A frame is laid out again only when its size differs: one that keeps 3000 by 5000 at a new
    // left edge is just moved.
    if (!SameSize(before.LeftFrame, panes.LeftFrame))
        LayOutListPane(m_listPane, panes.LeftFrame.Width, panes.LeftFrame.Height);
    if (!SameSize(before.RightFrame, panes.RightFrame)) {
        // LayOutFields takes no size of its own, so the new one is stored in the pane before the
        // call.
        fieldPane.Width = panes.RightFrame.Width;
        fieldPane.Height = panes.RightFrame.Height;
        LayOutFields(fieldPane, m_document.Contents());
    }
}

bool MainWindow::HandleSizerMouse(const QEvent &event)
{
    // False leaves other events, such as painting, to the sizer itself.
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseMove)
        return false;
    const auto &mouse = static_cast<const QMouseEvent &>(event);
    const int pointerX = WholeTwips(mouse.position().x() * kTwipsPerPixel);
    if (event.type() == QEvent::MouseButtonPress) {
        // Where in the sizer it was grabbed, in twips from its left edge. DragSplitter gets this
        // with each later pointer position, which is also measured from the sizer, so the two can
        // be compared.
        m_grabOffset = pointerX;
        return true;
    }
    // A move event names no button of its own, so the buttons still held are passed instead.
    ApplyPanes(DragSplitter(m_panes, m_grabOffset, pointerX, SplitterButtons(mouse.buttons()),
        PixelsToTwips(centralWidget()->width())));
    return true;
}

bool MainWindow::HandleFileDrag(QEvent &event)
{
    // Valid only for the event types IsDragEvent lets through, or those of the window's own drag
    // handlers.
    auto &drop = static_cast<QDropEvent &>(event);
    const QString file = DraggedFile(drop.mimeData());
    // Taken as a copy whatever the drag proposes: a file manager that honours a move would delete
    // the user's file. A drag that offers no copy is not taken.
    if (file.isEmpty() || !(drop.possibleActions() & Qt::CopyAction))
        return false;
    // Followed by accept and not acceptProposedAction, which would put the proposed action back in
    // place of the copy.
    drop.setDropAction(Qt::CopyAction);
    // Entering and moving are accepted as well as the drop, since Qt delivers no drop to a widget
    // that refused the drag. Only the drop opens the file.
    drop.accept();
    // After the drop has ended: the save question and the Identify dialog must not hold up the
    // program the file came from.
    if (event.type() == QEvent::Drop)
        QTimer::singleShot(0, this, [this, file] { OpenDocumentFile(*m_session, file); });
    return true;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Comes before the tests by widget, so that a file dropped on a box is opened rather than
    // pasted as text. Dragged text is not taken here and goes on to the box.
    if (IsDragEvent(*event) && HandleFileDrag(*event))
        return true;
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        const QSize inner = centralWidget()->size();
        ApplyPanes(
            ResizePanes(m_panes, PixelsToTwips(inner.width()), PixelsToTwips(inner.height())));
        // False lets the central area handle its own resize too.
        return false;
    }
    if (watched == m_sizer)
        return HandleSizerMouse(*event);
    // Rows get their tip from here; other events of the list's viewport fall through to the tests
    // below.
    if (watched == m_listPane.List->viewport() && event->type() == QEvent::ToolTip)
        return ShowCutOffRowTip(*m_listPane.List, static_cast<const QHelpEvent &>(*event));
    if (qobject_cast<QPlainTextEdit *>(watched) || qobject_cast<QLineEdit *>(watched))
        return FilterBoxEvent(static_cast<QWidget &>(*watched), *event);
    // A multi-line box gets the clicks of its viewport.
    if (event->type() == QEvent::ContextMenu && qobject_cast<QPlainTextEdit *>(watched->parent()))
        return FilterBoxEvent(static_cast<QWidget &>(*watched->parent()), *event);
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::FilterBoxEvent(QWidget &box, QEvent &event)
{
    switch (event.type()) {
    case QEvent::FocusIn:
        // NameCurrentField is not told which field it is, so the editor has to know the new one
        // first. False is returned so that the box still takes the focus.
        m_editor->SetCurrentField(m_editor->FieldOf(box));
        // The boxes are watched before the edit commands are made, hence the test.
        if (m_editCommands)
            m_editCommands->NameCurrentField();
        return false;
    case QEvent::ContextMenu:
        ShowBoxContextMenu(
            box, m_document.History(), static_cast<const QContextMenuEvent &>(event).globalPos());
        // Filtered out, or the box would open its standard menu as well.
        return true;
    case QEvent::ShortcutOverride:
        // Not claimed by the box, the keys reach the Undo and Redo items.
        if (IsHistoryKey(static_cast<const QKeyEvent &>(event))) {
            // The event must also be kept from the box, which would accept it and then get the key
            // for its own undo.
            event.ignore();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        // The key still arrives as a press when the item is disabled, for example with nothing
        // left to undo. It is swallowed so that the box's own history never acts.
        if (IsHistoryKey(static_cast<const QKeyEvent &>(event)))
            return true;
        if (auto *multiLine = qobject_cast<QPlainTextEdit *>(&box))
            return FilterMultiLineKey(*multiLine, static_cast<const QKeyEvent &>(event));
        return false;
    default:
        return false;
    }
}

// The event filter sees drags over the watched widgets; this and the two handlers below take those
// that reach the window itself. An ignored event shows the drag as refused.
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
    // When EndSession returns false, ignoring the event keeps the window open.
    if (EndSession(*m_session))
        event->accept();
    else
        event->ignore();
}

} // namespace quorvane
