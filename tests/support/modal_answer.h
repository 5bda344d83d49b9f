// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace quorvane {

// Runs act on the next modal window of type T once it is shown, from a timer, so that a test can
// answer a real modal box or dialog. Gives up after about five seconds, so a window that never
// shows cannot keep the timer running.
template <typename T> void WhenModalShown(std::function<void(T &)> act)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    auto tries = std::make_shared<int>(500);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, act = std::move(act)] {
        if (T *window = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            timer->stop();
            act(*window);
        } else if (--*tries == 0) {
            timer->deleteLater();
            timer->stop();
        }
    });
    timer->start();
}

} // namespace quorvane
