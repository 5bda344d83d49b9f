/*
 * Loads the type catalogue, builds the main window from it and runs the Qt event loop. A catalogue
 * that does not load ends in a critical message and a null window, which becomes exit code 1;
 * otherwise the exit code is the event loop's.
 */
#include "catalogue/startup.h"

#include "catalogue/catalogue.h"
#include "catalogue/form2.h"
#include "mainwindow/form1.h"
#include "windows/form3.h"
#include "windows/prompts.h"
#include "windows/qt_code_page.h"

#include <QApplication>

std::unique_ptr<Form1> StartEditor(
    const std::string &programDir, Catalogue &catalogue, Prompts &prompts)
{
    const CatalogueStatus status = LoadCatalogue(programDir, catalogue);
    if (status != CatalogueStatus::Read) {
        prompts.Ask(ToQString(kInitializationErrorTitle), ToQString(CatalogueStatusMessage(status)),
            PromptIcon::Critical, PromptButtons::Ok);
        return nullptr;
    }
    auto editor = std::make_unique<Form1>(catalogue, programDir, prompts);
    editor->setWindowTitle(ProgramTitle());
    for (int entry = 1; entry <= catalogue.FileTypeCount(); ++entry)
        editor->IdentifyDialog().AddTypeName(
            ToQString(catalogue.FileTypes[static_cast<size_t>(entry)].name));
    editor->AboutWindow().SetCatalogueVersion(ToQString(catalogue.CatalogueVersion));
    return editor;
}

int RunEditor(QApplication &application, const std::string &programDir, Prompts &prompts)
{
    // Declared before the window so that it is destroyed after it, since the window is built on
    // this object.
    Catalogue catalogue;
    const std::unique_ptr<Form1> editor = StartEditor(programDir, catalogue, prompts);
    if (!editor)
        return 1;
    editor->show();
    return application.exec();
}
