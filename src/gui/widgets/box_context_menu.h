#pragma once

class QPoint;
class QUndoStack;
class QWidget;

namespace quorvane {

// Shows the toolkit's own context menu of a field box, multi-line or single-line, at a point on
// the screen, with its Undo and Redo taking history, the document's, in place of the box's own: a
// box's own Undo would be recorded as one more edit.
void ShowBoxContextMenu(QWidget &box, QUndoStack &history, const QPoint &globalPosition);

} // namespace quorvane
