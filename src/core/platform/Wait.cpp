/*
 * Runs a nested event loop until a single-shot timer quits it; a negative time counts as zero.
 */
#include "core/platform/Wait.h"

#include <QEventLoop>
#include <QTimer>

void SleepPumping(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms < 0 ? 0 : ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
