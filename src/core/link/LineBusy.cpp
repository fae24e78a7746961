/*
 * Counts the living guards, so nested exchanges keep the line busy until the outermost one ends.
 */
#include "core/link/LineBusy.h"

#include "core/platform/BoxOpen.h"

namespace {

int holders = 0;

} // namespace

LineBusyGuard::LineBusyGuard()
{
    ++holders;
}

LineBusyGuard::~LineBusyGuard()
{
    --holders;
}

bool LineBusy()
{
    return holders > 0;
}

bool TimerMustWait()
{
    return LineBusy() || MessageBoxOpen();
}
