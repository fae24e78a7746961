/*
 * Keeps one pointer to the current host, which is not owned.
 */
#include "core/shell/EditorHost.h"

namespace {

EditorHost*& installed()
{
    static EditorHost* host = nullptr;
    return host;
}

}  // namespace

void SetEditorHost(EditorHost* host)
{
    installed() = host;
}

void RemoveEditorHost(EditorHost* host)
{
    // Compared first, so a host that closes late does not remove its successor.
    if (installed() == host)
        installed() = nullptr;
}

EditorHost* Editor()
{
    return installed();
}
