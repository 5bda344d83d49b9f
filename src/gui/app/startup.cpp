// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "catalogue/catalogue.h"
#include "dialogs/about_dialog.h"
#include "dialogs/identify_dialog.h"
#include "files/data_folders.h"
#include "files/file_access.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "recovery/recovery_offer.h"
#include "support/core_text.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QApplication>
#include <QTimer>

namespace quorvane {

DataFolders EditorDataFolders()
{
    // The tool's own folders: on Windows the roaming %APPDATA%\quorvane, where Qt would take the
    // local one.
    return StandardDataFolders(ProgramDir(), UserConfigDir());
}

std::unique_ptr<MainWindow> StartEditor(
    const DataFolders &folders, Catalogue &catalogue, Prompts &prompts)
{
    const CatalogueResult loaded = LoadCatalogue(folders, catalogue);
    if (loaded.Status != CatalogueStatus::Read) {
        // Where the file is and what is wrong with it go to the details; a missing file has none.
        const std::string detail = loaded.Status == CatalogueStatus::Failed
            ? CatalogueFailureText(loaded)
            : std::string();
        prompts.Ask(CoreText(kInitializationErrorTitle),
            CoreText(CatalogueStatusMessage(loaded.Status)), PromptIcon::Critical,
            PromptButtons::Ok, CodePageToQString(detail));
        return nullptr;
    }
    auto editor = std::make_unique<MainWindow>(catalogue, folders, prompts);
    editor->setWindowTitle(ProgramTitle());
    QStringList names;
    names.reserve(catalogue.FileTypeCount());
    for (int entry = 1; entry <= catalogue.FileTypeCount(); ++entry)
        names.append(CodePageToQString(catalogue.Type(entry).name));
    editor->Identify().AddTypeNames(names);
    editor->About().SetCatalogueVersion(CodePageToQString(catalogue.CatalogueVersion));
    return editor;
}

int RunEditor(
    QApplication &application, const DataFolders &folders, const QString &file, Prompts &prompts)
{
    Catalogue catalogue;
    const std::unique_ptr<MainWindow> editor = StartEditor(folders, catalogue, prompts);
    if (!editor)
        return kExitNoCatalogue;
    editor->show();
    const bool recovered = editor->OfferRecovery();
    // From the event loop, so that the Identify dialog or a message has the main window under it.
    // A recovered document is not replaced without asking.
    if (!file.isEmpty())
        QTimer::singleShot(0, editor.get(), [session = &editor->CurrentSession(), file, recovered] {
            if (!recovered || ChooseFileOverRecovered(session->Prompts, file))
                OpenDocumentFile(*session, file);
        });
    return application.exec();
}

} // namespace quorvane
