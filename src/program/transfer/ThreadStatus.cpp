/*
 * Finds out whether a program thread runs by having the controller copy that thread's line into
 * LINE and then reading LINE back.
 */
#include "program/transfer/ThreadStatus.h"

#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/text/NumberValue.h"

QString QueryLine(const std::function<bool()>& left)
{
    const auto query = [&left] {
        return left ? SendCmdPumping(QStringLiteral("LINE="), left) : SendCmd(QStringLiteral("LINE="));
    };
    const QString reply = query();
    return reply.isEmpty() && !(left && left()) ? query() : reply;
}

QString ThreadLineReply(int thread)
{
    // The guard spans both the write and the query, since LINE is shared by the threads: an
    // exchange for another thread in between could change what is read.
    LineBusyGuard busy;
    linepoll::WriteBytes(MainPort(), "LINE=_XQ" + QByteArray::number(thread) + "\r\n");
    return QueryLine();
}

bool ThreadRunning(int thread)
{
    return Basic::Val(ThreadLineReply(thread)) > 0;
}

int FirstRunningThread()
{
    LineBusyGuard busy;
    for (int thread = 0; thread < ThreadCount; ++thread)
        if (ThreadRunning(thread))
            return thread;
    return -1;
}
