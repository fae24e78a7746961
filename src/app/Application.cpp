#include "app/Application.h"

#include "catalogue/dialogs/TwoLetterSourceKind.h"
#include "core/CoreRegistration.h"
#include "instructions/motion/dialogs/AxisMoveKinds.h"
#include "instructions/motion/dialogs/VectorMoveKinds.h"
#include "jog/JogRegistration.h"
#include "program/editor/ProgRegistration.h"
#include "program/find/frmProgFind.h"
#include "program/model/KindRegistry.h"
#include "program/print/PrintLink.h"
#include "program/texteditor/EditorRegistration.h"
#include "program/transfer/TransferLink.h"
#include "scope/ScopeRegistration.h"
#include "setup/dialogs/SetupRegistration.h"
#include "tools/ToolWindows.h"
#include "tune/TuneRegistration.h"

void RegisterApplication()
{
    RegisterCore();
    RegisterDisplayAndTerminal();
    RegisterJog();
    RegisterScope();
    RegisterTuning();
    RegisterProgramEditor();
    RegisterProgramTransfer();
    RegisterProgramPrinting();
    RegisterProgramFind();
    RegisterTextEditor();
    RegisterSetup();
    RegisterVectorMoves(Kinds());
    RegisterAxisMoves(Kinds());
    RegisterTwoLetterSource(Kinds());
}
