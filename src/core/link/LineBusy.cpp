#include "core/link/LineBusy.h"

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
