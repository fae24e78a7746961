#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/state/RunState.h"

namespace {

// The text of the last write failure that no routine reported yet.
struct PendingError {
    QString text;
};

QString& pendingError()
{
    return RunStateOf<PendingError>().text;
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
