/*
 * Finds the Display window or creates it, then has the main frame show it; a closed window deletes
 * itself.
 */
#include "core/frmDisplay.h"

#include "core/MDIForm1.h"
#include "core/WindowRegistry.h"

frmDisplay::frmDisplay()
{
    setObjectName("frmDisplay");
    setWindowTitle("Display");
    setAttribute(Qt::WA_DeleteOnClose);
}

QWidget* frmDisplay::Show()
{
    QWidget* window = FindLoadedWindow("frmDisplay");
    if (!window)
        window = new frmDisplay;
    MDIForm1::Get()->ShowChild(window);
    return window;
}
