/*
 * Puts the editor's questions to the user in modal Qt dialogs and turns the results back into the
 * editor's own plain values. Message boxes map the icon and buttons to Qt's, run, and map the
 * pressed button back. The Open and Save dialogs differ only in their modes and share one routine
 * that translates the filter, runs the dialog and splits the path. No state is kept between calls,
 * and the boxes and file dialogs take the window active at that moment as their parent.
 */
#include "support/qt_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace quorvane {

namespace {

QMessageBox::Icon BoxIcon(PromptIcon icon)
{
    // Without a default case, a compiler that checks switches can report a new icon that was
    // forgotten here.
    switch (icon) {
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::Exclamation:
        return QMessageBox::Warning;
    case PromptIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons BoxButtons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

PromptAnswer Answer(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    // Cancel and every result not listed above end here, so a caller that asked with other buttons
    // may still get Cancel.
    default:
        return PromptAnswer::Cancel;
    }
}

// Runs a set-up file dialog; the choice is empty when the user cancelled.
FileChoice RunFileDialog(QFileDialog &dialog, const QString &filter, const QString &defaultSuffix)
{
    dialog.setDefaultSuffix(defaultSuffix);
    const QString qtFilter = QtFilterList(filter);
    dialog.setNameFilter(qtFilter);
    // The first entry is the one preselected: of "EDT files (*.edt);;Text (*.txt)" that is "EDT
    // files (*.edt)".
    dialog.selectNameFilter(qtFilter.section(QStringLiteral(";;"), 0, 0));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Qt's dialogs give '/' on Windows too; the user reads the system's own form.
    const QString path = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    return { path, QFileInfo(path).fileName() };
}

// "*.*" means every file in the common dialogs; on other platforms it would hide names without a
// dot.
QString QtPatterns(const QString &patterns)
{
    QStringList qtPatterns = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Only a pattern that is "*.*" as a whole is replaced: "*.edt;*.*" becomes "*.edt *", while
    // "*.e*" stays.
    for (QString &pattern : qtPatterns) {
        if (pattern == QStringLiteral("*.*"))
            pattern = QStringLiteral("*");
    }
    return qtPatterns.join(QLatin1Char(' '));
}

} // namespace

QString QtFilterList(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // The parts come in pairs of description and patterns, so four parts give entries at 0 and 2.
    // A last description without patterns is dropped, and an empty filter, which splits into one
    // empty part, gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(
            parts.at(i) + QStringLiteral(" (") + QtPatterns(parts.at(i + 1)) + QLatin1Char(')'));
    return filters.join(QStringLiteral(";;"));
}

PromptAnswer QtPrompts::Ask(const QString &title, const QString &text, PromptIcon icon,
    PromptButtons buttons, const QString &detail)
{
    QMessageBox box(BoxIcon(icon), title, text, BoxButtons(buttons), QApplication::activeWindow());
    // This has to come before the loop below, as the informative text has a label of its own that
    // the loop must find.
    box.setInformativeText(detail);
    // Messages quote names from the catalogue and from files, which are never markup; the box's
    // own text format would leave its informative text to guess.
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    // Enter answers Yes wherever there is a Yes button, also in boxes that can be cancelled.
    box.setDefaultButton(buttons == PromptButtons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    return Answer(box.exec());
}

int QtPrompts::Choose(const QString &title, const QString &text, PromptIcon icon,
    const QStringList &buttons, int escapeButton)
{
    QMessageBox box(
        BoxIcon(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    // Holds the buttons in the order of the texts, so that a place in this list is the index the
    // caller knows.
    QList<QAbstractButton *> added;
    // The action role keeps the buttons in the order given.
    for (const QString &button : buttons)
        added.append(box.addButton(button, QMessageBox::ActionRole));
    if (!added.isEmpty())
        box.setDefaultButton(static_cast<QPushButton *>(added.constFirst()));
    // An index outside the list, such as -1, names no button, and the choice of an escape button
    // is then left to Qt.
    if (escapeButton >= 0 && escapeButton < added.size())
        box.setEscapeButton(added.at(escapeButton));
    box.exec();
    // A box closed without a button gives a null or unlisted button, for which indexOf returns -1;
    // the caller's escapeButton is then returned as it was given, even when it is outside the
    // list.
    const auto pressed = added.indexOf(box.clickedButton());
    return pressed < 0 ? escapeButton : static_cast<int>(pressed);
}

FileChoice QtPrompts::OpenFile(
    const QString &title, const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, filter, defaultSuffix);
}

FileChoice QtPrompts::SaveFile(
    const QString &title, const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    return RunFileDialog(dialog, filter, defaultSuffix);
}

QString QtPrompts::PickFolder(const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
}

// The result of exec is dropped; a caller that needs the outcome has to read it from the window.
void QtPrompts::ShowModal(QDialog &window) { window.exec(); }

} // namespace quorvane
