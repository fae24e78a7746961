/*
 * Keeps one replaceable provider and calls it anew for each request, so no port pointer is stored
 * here.
 */
#include "core/link/MainPort.h"

namespace {

MainPortProvider& provider()
{
    static MainPortProvider installed;
    return installed;
}

} // namespace

void SetMainPortProvider(MainPortProvider newProvider)
{
    provider() = std::move(newProvider);
}

SerialLine* MainPort()
{
    return provider() ? provider()() : nullptr;
}
