#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"

namespace {

QString& pendingError()
{
    static QString error;
    return error;
}

} // namespace

void linepoll::NoteLinkError(const QString& error)
{
    pendingError() = error;
}

QString PendingLinkError()
{
    return pendingError();
}

void ClearErr(int)
{
    pendingError().clear();
}
