#include "app/Application.h"

#include "core/CoreRegistration.h"
#include "instructions/motion/dialogs/VectorMoveKinds.h"
#include "program/editor/ProgRegistration.h"
#include "program/find/frmProgFind.h"
#include "program/model/KindRegistry.h"
#include "program/print/PrintLink.h"
#include "program/texteditor/EditorRegistration.h"
#include "program/transfer/TransferLink.h"
#include "setup/dialogs/SetupRegistration.h"
#include "tools/ToolWindows.h"

void RegisterApplication()
{
    RegisterCore();
    RegisterDisplayAndTerminal();
    RegisterProgramEditor();
    RegisterProgramTransfer();
    RegisterProgramPrinting();
    RegisterProgramFind();
    RegisterTextEditor();
    RegisterSetup();
    RegisterVectorMoves(Kinds());
}
