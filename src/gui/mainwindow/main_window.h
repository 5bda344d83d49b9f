#pragma once

#include "editing/editor_document.h"
#include "files/data_folders.h"
#include "layout/pane_layout.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/panes.h"
#include "mainwindow/session.h"
#include "recovery/keeping_prompts.h"

#include <QMainWindow>

#include <memory>
#include <optional>

namespace quorvane {

class Catalogue;
class IdentifyDialog;
class AboutDialog;
class EditCommands;
class GamePreviewController;
class Prompts;
class RecordEditor;
class RecoveryKeeper;

// The main window: the record list and the record editor side by side, the splitter between them
// and the menu bar. It owns the document being edited and its session, connects its menu items to
// the document commands, and shows the document's name, modified mark and state in its caption
// and menus. A file dropped anywhere on it opens as Open would.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The catalogue and the prompts must outlive the window; the Readme window and "Edit types.ini
    // with Notepad" find their files in the data folders.
    MainWindow(const Catalogue &catalogue, const DataFolders &folders, Prompts &prompts,
        QWidget *parent = nullptr);
    ~MainWindow() override;

    // The Identify dialog and the About window, loaded with the main window and kept for the run.
    IdentifyDialog &Identify() { return *m_identify; }
    AboutDialog &About() { return *m_about; }
    Session &CurrentSession() { return *m_session; }
    EditorDocument &EditedDocument() { return m_document; }
    RecoveryKeeper &Recovery() { return *m_recovery; }
    // Offers what editors that are gone left to recover, as at start; true when a document was
    // recovered.
    bool OfferRecovery();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing asks to save unsaved edits and is called off when the user cancels.
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void BuildPanes();
    // The game preview pane, hidden, below the panes, and what fills it.
    void BuildGamePreview();
    void ConnectMenu();
    void ConnectDocument();
    void WatchFieldBoxes();
    // The caption follows the document's name; Close leaves it as it was.
    void ShowDocumentName();
    // The caption's modified mark, and the window's accessible name with it.
    void ShowModifiedMark(bool modified);
    // Close, Save, Save as and the Edit menu are there while a document is open.
    void EnableDocumentMenus(bool enabled);
    // Moves and sizes the panes, laying out the inside of each pane whose size changed.
    void ApplyPanes(const MainPanes &panes);
    bool HandleSizerMouse(const QEvent &event);
    // The keys a field box leaves to the window, and the field whose box has the focus.
    bool FilterBoxEvent(QWidget &box, QEvent &event);
    // Takes a drag that carries one local file, wherever on the window it is; false for any other.
    bool HandleFileDrag(QEvent &event);

    DataFolders m_folders;
    IdentifyDialog *m_identify;
    AboutDialog *m_about;
    KeepingPrompts m_prompts;
    EditorDocument m_document;
    std::unique_ptr<RecoveryKeeper> m_recovery;
    MainMenu m_menu;
    ListPane m_listPane;
    FieldPane m_fieldPane;
    RecordEditor *m_editor = nullptr;
    std::optional<Session> m_session;
    EditCommands *m_editCommands = nullptr;
    GamePreviewController *m_gamePreview = nullptr;
    QWidget *m_sizer = nullptr;
    MainPanes m_panes;
    int m_grabOffset = 0;
};

// "Quorvane": the main window's caption, which a document's name follows after " - ".
QString ProgramTitle();

} // namespace quorvane
