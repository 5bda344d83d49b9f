#pragma once

#include "catalogue/file_type.h"
#include "mainwindow/main_menu.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QPlainTextEdit;
class QWidget;

// The controls of the main window that the document commands and the record editing work on.

// The controls of one field: element i of the Label2, Text1 and Text2 arrays, and the count of the
// characters the field's text uses of its size.
struct FieldControls
{
    QLabel *caption = nullptr;
    QLabel *usage = nullptr;
    QPlainTextEdit *multiLine = nullptr;
    QLineEdit *singleLine = nullptr;
};

// The right pane with its field controls and bevel lines, and its size in twips.
struct FieldPane
{
    QWidget *frame = nullptr;
    int width = 0;
    int height = 0;
    std::array<FieldControls, FileType::kMaxFields> fields {};
    std::array<QWidget *, 8> lines {};
};

struct MainView
{
    QMainWindow *window = nullptr;
    QListWidget *list = nullptr;
    FieldPane fieldPane;
    // The commands change the state of Close, Save, Save as and Edit, and read the Options.
    MainMenu menu;
};
