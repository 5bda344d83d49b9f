#pragma once

#include <QObject>

class QWidget;

// Tells the benchmark that started this process, on its standard output, when the window has been
// painted for the first time, and then ends the process's event loop.
class FirstPaintReporter : public QObject
{
public:
    explicit FirstPaintReporter(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
