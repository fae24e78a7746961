/*
 * Asks before ending the program; any answer but Yes returns false with nothing closed.
 */
#include "core/ExitQuestion.h"

#include "core/help/Help.h"
#include "core/link/EndProgram.h"
#include "core/platform/MessageBox.h"

bool AskExitProgram()
{
    if (MsgBox("Are you sure to exit Kestrane VXL ?", MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    HelpQuit();
    EndProgram();
    return true;
}
