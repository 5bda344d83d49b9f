#include "windows/options.h"

#include "catalogue/catalogue.h"
#include "catalogue/file_exists.h"

#include <QFile>
#ifdef Q_OS_WIN
#include <QProcess>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace {

// Notepad on Windows; elsewhere the desktop's own choice for the file, which for an .ini file is its
// text editor. Neither goes through a shell, so blanks in the path need no quoting.
bool StartTextEditor(const QString &path)
{
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("notepad.exe"), { path });
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

} // namespace

CatalogueEdit EditCatalogueInTextEditor(const std::string &programDir)
{
    return EditCatalogueInTextEditor(programDir, StartTextEditor);
}

CatalogueEdit EditCatalogueInTextEditor(const std::string &programDir,
                                        const EditorLauncher &launch)
{
    const std::string path = CataloguePath(programDir);
    if (!FileExists(path))
        return CatalogueEdit::Missing;
    return launch(QFile::decodeName(QByteArray::fromStdString(path))) ? CatalogueEdit::Started
                                                                      : CatalogueEdit::NotStarted;
}
