/*
 * Enables two main toolbar buttons, or does nothing without a loaded frame.
 */
#include "tools/SaveAndOpen.h"

#include "core/MDIForm1.h"

#include <QPushButton>

void EnableSaveAndOpen()
{
    if (MDIForm1* frame = MDIForm1::Loaded()) {
        frame->MyToolBarButtons(2)->setEnabled(true);
        frame->MyToolBarButtons(10)->setEnabled(true);
    }
}
