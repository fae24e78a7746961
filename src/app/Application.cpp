/*
 * Calls each feature's registration function in turn. RegisterApplication() sets up the core and
 * the features, then hands the shared registry from Kinds() to RegisterStatementKinds(). That
 * function works only on the registry it is given, so another registry can be filled with the same
 * instruction families without repeating the other registrations.
 */
#include "app/Application.h"

#include "catalogue/dialogs/TwoLetterSourceKind.h"
#include "core/CoreRegistration.h"
#include "instructions/flow/dialogs/FlowKinds.h"
#include "instructions/config/dialogs/ConfigurationIoKinds.h"
#include "instructions/config/dialogs/ConfigurationKinds.h"
#include "instructions/config/dialogs/LimitsAndServoKinds.h"
#include "instructions/flow/dialogs/FlowConditionKinds.h"
#include "instructions/motion/dialogs/AxisMoveKinds.h"
#include "instructions/motion/dialogs/MotionStatementKinds.h"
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
#include "teach/windows/TeachRegistration.h"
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
    RegisterTeach();
    RegisterStatementKinds(Kinds());
}

// The list of families is kept once, here. A family added or removed changes the shared registry
// and any separate one alike, so the two cannot differ in which families they were given.
void RegisterStatementKinds(KindRegistry& kinds)
{
    RegisterVectorMoves(kinds);
    RegisterAxisMoves(kinds);
    RegisterFlowStatements(kinds);
    RegisterMotionStatements(kinds);
    RegisterTwoLetterSource(kinds);
    RegisterConfiguration(kinds);
    RegisterConfigurationIo(kinds);
    RegisterLimitsAndServo(kinds);
    RegisterFlowConditions(kinds);
}
