/*
 * Polls with a heap timer that deletes itself after its one hit.
 */
#include "support/WhenModalShows.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

void WhenModalShows(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped first, since act may run an event loop where another tick would call it
            // again.
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}
