/*
 * Describes the instruction kinds as one constant table and gives each family a readable name. A
 * row ties a number, a title and a dialog name to the loader ids that reopen such a statement, the
 * updater ids that rebuild its record, and the family it belongs to. The ids are only keys: the
 * functions behind them are found through KindRegistry, so a row can exist before its family has
 * registered anything. Nothing here changes after the table is built, and callers share the same
 * instance.
 */
#include "program/model/KindTable.h"

using L = LoaderId;
using U = UpdaterId;
using F = KindFamily;

// Rows stand in ascending order of number, but the number is not a unique key. 203 covers four
// Electronic CAM rows, 3 and 6 have two rows each, and 0 is both "Analog Feedback" and "imported
// module". A search that stops at the first match would miss the others, so a caller that needs
// one exact kind must also compare another field, such as the title or an id.
const std::vector<KindEntry>& KindEntries()
{
    // Id lists may be empty or hold several ids. 9, 11 and 314 have an updater but no loader, 400
    // has neither, and 1001 has a loader but an empty dialog name. Within a row the lists are not
    // paired by position: 304 names LoadProgFlowJP first among its loaders but
    // UpdateProgFlowJPBasic first among its updaters. 311 and 312 share dialog, loader and
    // updater. Each id of KindIds.h occurs in some row, which the compiler does not check, so a
    // new id needs its row added by hand.
    static const std::vector<KindEntry> entries = {
        {0, "Analog Feedback", "frmProgCfgAF", {L::LoadProgCfgAF}, {U::UpdateProgCfgAF}, F::Configuration},
        {0, "imported module", "frmEditor", {L::LoadEditor}, {U::UpdateModOpen}, F::Imports},
        {1, "Arm Latch", "frmProgCfgAL", {L::LoadProgCfgAL}, {U::UpdateProgCfgAL}, F::Configuration},
        {2, "Write to EEPROM", "frmProgCfgROM", {L::LoadProgCfgROM}, {U::UpdateProgCfgROM}, F::Configuration},
        {3, "Communication, port 2", "frmProgCfgCC", {L::LoadProgCfgCC}, {U::UpdateProgCfgCC}, F::Configuration},
        {3, "Communication, interrupt", "frmProgCfgCI", {L::LoadProgCfgCI}, {U::UpdateProgCfgCI}, F::Configuration},
        {4, "Encoder", "frmProgCfgENC", {L::LoadProgCfgENC}, {U::UpdateProgCfgENC}, F::Configuration},
        {5, "Motor", "frmProgCfgMT", {L::LoadProgCfgMT}, {U::UpdateProgCfgMT}, F::Configuration},
        {6, "Output", "frmProgCfgOP", {L::LoadProgCfgOP}, {U::UpdateProgCfgOP}, F::Configuration},
        {6, "Output bit on or off", "frmProgIOOP", {L::LoadProgIOOP}, {U::UpdateProgIOOP}, F::Configuration},
        {7, "Position Format", "frmProgCfgPF", {L::LoadProgCfgPF}, {U::UpdateProgCfgPF}, F::Configuration},
        {8, "Record Data", "frmProgCfgRC", {L::NewLoadProgCfgRC, L::LoadProgCfgRC},
         {U::NewUpdateProgCfgRC, U::UpdateProgCfgRC}, F::Configuration},
        {9, "Reset Controller", "", {}, {U::UpdateProgCfgReC}, F::Configuration},
        {10, "Dedicated Inputs", "frmProgIOSW", {L::LoadProgIOSW}, {U::UpdateProgIOSW}, F::Configuration},
        {11, "User Setup Settings", "", {}, {U::UpdateUserSetUpSet}, F::Configuration},
        {12, "Variable and Array", "frmProgCfgVF", {L::LoadProgCfgVF}, {U::UpdateProgCfgVF}, F::Configuration},
        {13, "Drive", "frmProgCfgDv", {L::LoadProgCfgDv}, {U::UpdateProgCfgDv}, F::Configuration},
        {14, "Define Position", "frmProgCfgDP", {L::LoadProgCfgDP}, {U::UpdateProgCfgDp}, F::Configuration},
        {15, "switches", "frmProgCfgCN", {L::LoadProgCfgCN}, {U::UpdateProgCfgCN}, F::Configuration},
        {16, "Accel and Decel", "frmProgCfgADC", {L::LoadProgCfgADC}, {U::UpdateProgCfgADC}, F::Configuration},
        {100, "Following Error", "frmProgLmtER", {L::LoadProgLmtER}, {U::UpdateProgLmtER}, F::Configuration},
        {101, "Integrator", "frmProgLmtIL", {L::LoadProgLmtIL}, {U::UpdateProgLmtIL}, F::Configuration},
        {102, "Motor Disable Upon Error", "frmProgLmtOE", {L::LoadProgLmtOE}, {U::UpdateProgLmtOE}, F::Configuration},
        {103, "Position (software limits)", "frmProgLmtPL", {L::LoadProgLmtPL}, {U::UpdateProgLmtPL}, F::Configuration},
        {104, "Torque", "frmProgLmtTL", {L::LoadProgLmtTL}, {U::UpdateProgLmtTL}, F::Configuration},
        {191, "Extended I/O", "frmProgCfgEIO", {L::LoadProgCfgEIO}, {U::UpdateProgCfgEIO}, F::Configuration},
        {200, "2D Circular Motion", "frmProgMotCir", {L::LoadProgMotCir}, {U::UpdateProgMotCir}, F::VectorMotion},
        {201, "Abort Motion", "frmProgMotAB", {L::LoadProgMotAB}, {U::UpdateProgMotAB}, F::AxisMotion},
        {202, "Contour Mode", "frmProgMotCM", {L::LoadProgMotCM}, {U::UpdateProgMotCM}, F::AxisMotion},
        {203, "Electronic CAM, exit", "frmProgMotCAM", {L::LoadProgMotCAM}, {U::UpdateProgMotCAM}, F::AxisMotion},
        {203, "Electronic CAM, define", "frmProgMotCAM1", {L::LoadProgMotCAM1}, {U::UpdateProgMotCAM1}, F::AxisMotion},
        {203, "Electronic CAM, engage", "frmProgMotCAM2", {L::LoadProgMotCAM2}, {U::UpdateProgMotCAM2}, F::AxisMotion},
        {203, "Electronic CAM, disengage", "frmProgMotCAM3", {L::LoadProgMotCAM3}, {U::UpdateProgMotCAM3},
         F::AxisMotion},
        {204, "Electronic Gearing", "frmProgMotGear", {L::LoadProgMotGr}, {U::UpdateProgMotGR}, F::AxisMotion},
        {205, "Home", "frmProgMotHom", {L::LoadProgMotHM}, {U::UpdateProgMotHM}, F::AxisMotion},
        {206, "Single Axis Move", "frmProgMotJog", {L::LoadProgMotJog}, {U::UpdateProgMotJog}, F::AxisMotion},
        {207, "Linear Interpolation", "frmProgMotLI", {L::LoadProgMotLI}, {U::UpdateProgMotLI}, F::VectorMotion},
        {208, "Tangent Motion", "frmProgMotTN", {L::LoadProgMotTN}, {U::UpdateProgMotTN}, F::VectorMotion},
        {209, "Stop Motion", "frmProgMotST", {L::LoadProgMotST}, {U::UpdateProgMotST}, F::AxisMotion},
        {210, "Begin Motion", "frmProgMotBG", {L::LoadProgMotBG}, {U::UpdateProgMotBg}, F::AxisMotion},
        {211, "Motion Parameters", "frmProgMotPara", {L::LoadProgMotPm}, {U::UpdateProgMotParam}, F::AxisMotion},
        {212, "Incremental Position", "frmProgMotIP", {L::LoadProgMotIP}, {U::UpdateProgMotIP}, F::AxisMotion},
        {213, "Disable Elect. Gearing", "frmProgMotDisGR", {L::LoadProgMotDisGR}, {U::UpdateProgMotDisGR},
         F::AxisMotion},
        {300, "End", "frmProgFlowEN", {L::LoadProgFlowEn}, {U::UpdateProgFlowEn}, F::ProgramFlow},
        {301, "Execute", "frmProgFlowXQ", {L::LoadProgFlowXQ}, {U::UpdateProgFlowXQ}, F::ProgramFlow},
        {302, "Halt Task", "frmProgFlowHX", {L::LoadProgFlowHX}, {U::UpdateProgFlowHX}, F::ProgramFlow},
        {303, "Interrupt", "frmProgFlowII", {L::LoadProgFlowII}, {U::UpdateProgFlowII}, F::ProgramFlow},
        {304, "Jump", "frmProgFlowJPBasic", {L::LoadProgFlowJP, L::LoadProgFlowJPBasic},
         {U::UpdateProgFlowJPBasic, U::UpdateProgFlowJP}, F::ProgramFlow},
        {305, "Label", "frmProgFlowLabel", {L::LoadProgFlowLabel}, {U::UpdateProgFlowLabel}, F::ProgramFlow},
        {306, "Print", "frmProgFlowMG", {L::LoadProgFlowMG}, {U::UpdateProgFlowMG}, F::ProgramFlow},
        {307, "Subroutine", "frmProgFlowSub", {L::LoadProgFlowSub}, {U::UpdateProgFlowSub}, F::ProgramFlow},
        {308, "Wait For Condition", "frmProgFlowTpt", {L::LoadProgFlowTpt}, {U::UpdateProgFlowTpt}, F::ProgramFlow},
        {309, "User Interface", "frmProgFlowIN", {L::LoadProgFlowIN}, {U::UpdateProgFlowIN}, F::ProgramFlow},
        {310, "Wait", "frmProgFlowWT", {L::LoadProgFlowWT}, {U::UpdateProgFlowWT}, F::ProgramFlow},
        {311, "Repeat", "frmProgFlowRP", {L::LoadProgFlowRP}, {U::UpdateProgFlowRP}, F::ProgramFlow},
        {312, "End Repeat", "frmProgFlowRP", {L::LoadProgFlowRP}, {U::UpdateProgFlowRP}, F::ProgramFlow},
        {313, "Zero Subroutine Stack", "frmProgFlowZS", {L::LoadProgFlowZS}, {U::UpdateProgFlowZS}, F::ProgramFlow},
        {314, "Auto Execution", "", {}, {U::UpdateProgFlowAt}, F::ProgramFlow},
        {315, "Clear Screen", "frmProgFlowClrScrn", {L::LoadProgFlowClrScrn}, {U::UpdateProgFlowClrScrn},
         F::ProgramFlow},
        {400, "Servo compensation", "frmProgServoGN", {}, {}, F::Configuration},
        {401, "Dual Loop", "frmProgServoDV", {L::LoadProgServoDV}, {U::UpdateProgServoDV}, F::Configuration},
        {402, "Feedforward", "frmProgServoFF", {L::LoadProgServoFF}, {U::UpdateProgServoFF}, F::Configuration},
        {403, "PID Gains", "frmProgServoPID", {L::LoadProgServoPID}, {U::UpdateProgServoPID}, F::Configuration},
        {404, "Loop Rate", "frmProgServoLR", {L::LoadProgServoLR}, {U::UpdateProgServoLR}, F::Configuration},
        {405, "Offset", "frmProgServoOF", {L::LoadProgServoOF}, {U::UpdateProgServoOF}, F::Configuration},
        {500, "Mathematical Equation", "frmProgMath", {L::LoadProgMath}, {U::UpdateProgMath}, F::ProgramFlow},
        {501, "two-letter source code", "frmProg2Let", {L::LoadProg2Let}, {U::UpdateProg2Let}, F::TwoLetterSource},
        {555, "imported program", "frmEditor", {L::LoadEditor_prg}, {U::UpdateprgOpen}, F::Imports},
        {1001, "comment", "", {L::LoadProgcomm}, {U::UpdateProgcomm}, F::Comments},
    };
    // The reference is to a function-local static, built once on the first call, so it and
    // pointers to its rows stay valid until the program's static objects are destroyed.
    return entries;
}

// The family has to be read from the row, since it does not follow from the number: 207 is
// VectorMotion while 206 is AxisMotion, and Imports holds both 0 and 555. The result is a string
// literal, which the caller neither frees nor changes.
const char* familyName(KindFamily family)
{
    // Without a default branch, a compiler that warns about unhandled enumerators can point here
    // when a family is added. A default would silence that warning, and the new family would
    // quietly get an empty name.
    switch (family) {
    case KindFamily::VectorMotion: return "Motion instructions, vector moves";
    case KindFamily::AxisMotion: return "Motion instructions, axis moves and the rest of motion";
    case KindFamily::ProgramFlow: return "Program-flow instructions and equation builder";
    case KindFamily::Configuration: return "Configuration, I/O, servo and limit instructions";
    case KindFamily::TwoLetterSource: return "Two-letter source entry";
    case KindFamily::Imports: return "Imports of modules and programs";
    case KindFamily::Comments: return "Comments";
    }
    // Reached only by a value that matches no case, such as an integer cast to KindFamily; callers
    // then get an empty text instead of a null pointer.
    return "";
}
