#pragma once

#include "files/data_folders.h"
#include "layout/pane_layout.h"
#include "mainwindow/panes.h"
#include "mainwindow/session.h"
#include "recovery/keeping_prompts.h"

#include <QMainWindow>

#include <memory>

namespace quorvane {

struct Catalogue;
class IdentifyDialog;
class AboutDialog;
class Prompts;
class RecoveryKeeper;
class EditCommands;

// The main window: the record list and the record editor side by side, the splitter between them
// and the menu bar. It owns the session and connects its menu items, list and boxes to the
// document commands and the record editing. A file dropped anywhere on it opens as Open would.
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
    Session &CurrentSession() { return m_session; }
    RecoveryKeeper &Recovery() { return *m_recovery; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing asks to save unsaved edits and is called off when the user cancels.
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void BuildPanes();
    void ConnectMenu();
    void ConnectRecordEditing();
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
    Session m_session;
    std::unique_ptr<RecoveryKeeper> m_recovery;
    ListPane m_listPane;
    QWidget *m_sizer = nullptr;
    MainPanes m_panes;
    int m_grabOffset = 0;
    EditCommands *m_editCommands = nullptr;
};

} // namespace quorvane
