#pragma once

#include <QObject>

// Tells the benchmark that started this process, on its standard output, when a main window has
// been painted for the first time, and ends the process there: what comes after is not start-up.
// Made after the application, before anything else.
class FirstPaintReporter : public QObject
{
public:
    FirstPaintReporter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
