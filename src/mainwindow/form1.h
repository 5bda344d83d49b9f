#pragma once

#include "mainwindow/pane_layout.h"
#include "mainwindow/panes.h"
#include "mainwindow/session.h"

#include <QMainWindow>

#include <string>

struct Catalogue;
class Form2;
class Form3;
class Prompts;

// The main window: the record list and the record editor side by side, the splitter between them
// and the menu bar. It owns the session and connects its menu items, list and boxes to the
// document commands and the record editing.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    // The catalogue and the prompts must outlive the window.
    Form1(const Catalogue &catalogue, const std::string &programDir, Prompts &prompts,
        QWidget *parent = nullptr);
    ~Form1() override;

    // The Identify dialog and the About window, loaded with the main window and kept for the run.
    Form2 &IdentifyDialog() { return *m_identify; }
    Form3 &AboutWindow() { return *m_about; }
    Session &CurrentSession() { return m_session; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing asks to save unsaved edits and is called off when the user cancels.
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildPanes();
    void ConnectMenu();
    void ConnectRecordEditing();
    // Moves and sizes the panes, laying out the inside of each pane whose size changed.
    void ApplyPanes(const MainPanes &panes);
    bool HandleSizerMouse(const QEvent &event);

    std::string m_programDir;
    Form2 *m_identify;
    Form3 *m_about;
    Session m_session;
    ListPane m_listPane;
    QWidget *m_sizer = nullptr;
    MainPanes m_panes;
    int m_grabOffset = 0;
};
