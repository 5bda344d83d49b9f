/*
 * Builds the toolkit's menu for a box, finds its Undo and Redo items, points them at the given
 * history and runs the menu. The menu lives for one call only: exec returns when it has closed, so
 * the reference to history held by the items stays good, and whether they are enabled is worked
 * out afresh each time.
 */
#include "widgets/box_context_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace quorvane {

namespace {

// The box must be a QPlainTextEdit or a QLineEdit. Qt hands the new menu to the caller, who has to
// delete it.
std::unique_ptr<QMenu> StandardMenu(QWidget &box, const QPoint &globalPosition)
{
    if (auto *multiLine = qobject_cast<QPlainTextEdit *>(&box))
        return std::unique_ptr<QMenu>(multiLine->createStandardContextMenu(
            multiLine->viewport()->mapFromGlobal(globalPosition)));
    return std::unique_ptr<QMenu>(qobject_cast<QLineEdit *>(&box)->createStandardContextMenu());
}

// The multi-line box's menu names its items; the single-line box's is known by its texts, as
// QLineEdit translates them.
QAction *Item(QMenu &menu, const QString &name, const char *lineEditText)
{
    // An item's text may carry its shortcut after a tab, so only the part before it is compared:
    // "&Undo" of "&Undo\tCtrl+Z".
    for (QAction *item : menu.actions())
        if (item->objectName() == name
            || item->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr(lineEditText))
            return item;
    return nullptr;
}

void Redirect(QAction *item, bool enabled, const std::function<void()> &step)
{
    // A read-only line edit, for one, has no Undo item in its menu.
    if (!item)
        return;
    // The box's own step must be cut off first, or one click would run both it and the document's.
    QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
    QObject::connect(item, &QAction::triggered, item, step);
    item->setEnabled(enabled);
}

} // namespace

void ShowBoxContextMenu(QWidget &box, QUndoStack &history, const QPoint &globalPosition)
{
    const std::unique_ptr<QMenu> menu = StandardMenu(box, globalPosition);
    Redirect(Item(*menu, QStringLiteral("edit-undo"), "&Undo"), history.canUndo(),
        [&history] { history.undo(); });
    Redirect(Item(*menu, QStringLiteral("edit-redo"), "&Redo"), history.canRedo(),
        [&history] { history.redo(); });
    menu->exec(globalPosition);
}

} // namespace quorvane
