#include "app/startup.h"

#include "catalogue/catalogue.h"
#include "dialogs/about_dialog.h"
#include "dialogs/identify_dialog.h"
#include "mainwindow/main_window.h"
#include "mainwindow/recovery_offer.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QApplication>

namespace quorvane {

std::unique_ptr<MainWindow> StartEditor(
    const std::string &programDir, Catalogue &catalogue, Prompts &prompts)
{
    const CatalogueStatus status = LoadCatalogue(programDir, catalogue);
    if (status != CatalogueStatus::Read) {
        prompts.Ask(ToQString(kInitializationErrorTitle), ToQString(CatalogueStatusMessage(status)),
            PromptIcon::Critical, PromptButtons::Ok);
        return nullptr;
    }
    auto editor = std::make_unique<MainWindow>(catalogue, programDir, prompts);
    editor->setWindowTitle(ProgramTitle());
    for (int entry = 1; entry <= catalogue.FileTypeCount(); ++entry)
        editor->Identify().AddTypeName(
            ToQString(catalogue.FileTypes[static_cast<size_t>(entry)].name));
    editor->About().SetCatalogueVersion(ToQString(catalogue.CatalogueVersion));
    return editor;
}

int RunEditor(QApplication &application, const std::string &programDir, Prompts &prompts)
{
    Catalogue catalogue;
    const std::unique_ptr<MainWindow> editor = StartEditor(programDir, catalogue, prompts);
    if (!editor)
        return 1;
    editor->show();
    OfferRecovery(editor->CurrentSession(), editor->Recovery());
    return application.exec();
}

} // namespace quorvane
