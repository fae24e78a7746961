/*
 * Holds the fixed tables behind the instruction palette and two lookups into them. The groups are
 * built once, on the first call, and the entry lookup searches that same table, so the pointers it
 * returns stay valid until the program ends and must not be freed. A group is known by its
 * position in the table, an entry by its code within the group. The second lookup gives the
 * closing row, the command and the question that belong to each kind of open subroutine. Both
 * lookups answer a number out of range with a null pointer, which callers must check for.
 */
#include "program/editor/Palette.h"

namespace {

using A = PaletteAction;

// The axis limit and its message are left at the defaults of PaletteEntry.
PaletteEntry dialog(const char* text, int code, const char* form)
{
    return {text, code, A::Dialog, form};
}

// minAxisIndex counts axes from 0, as the messages show: 1 goes with "at least 2-axis" and 2 with
// "at least 3-axis". Limit and message must be changed together.
PaletteEntry axes(const char* text, int code, const char* form, int minAxisIndex, const char* message)
{
    return {text, code, A::Dialog, form, minAxisIndex, message};
}

}  // namespace

const std::vector<PaletteGroup>& PaletteGroups()
{
    // The order of the groups is part of the interface, since FindPaletteEntry() uses the position
    // as the group number; a group put in the middle would shift those after it. Entries may be
    // moved within a group, because they are found by code and the codes do not follow the order
    // shown. A code must stay unique in its group, but may come again in another. The first and
    // last groups have a form of their own and no entries.
    static const std::vector<PaletteGroup> groups = {
        {" 2-Letter Source Code", "frmProg2Let", {}},
        {" Configuration", "",
         {
             dialog(" Accel and Decel", 13, "frmProgCfgADC"),
             dialog(" Analog Feedback", 0, "frmProgCfgAF"),
             dialog(" Arm Latch", 1, "frmProgCfgAL"),
             dialog(" Communication", 3, "frmProgCfgCOMM"),
             dialog(" Define Position", 12, "frmProgCfgDP"),
             dialog(" Drive", 11, "frmProgCfgDv"),
             dialog(" Encoder", 4, "frmProgCfgENC"),
             dialog(" Extended I/O", 14, "frmProgCfgEIO"),
             dialog(" Motor", 5, "frmProgCfgMT"),
             dialog(" Position Format", 6, "frmProgCfgPF"),
             dialog(" Record Data", 7, "frmProgCfgRC"),
             {" User Setup Settings", 9, A::UserSetup, ""},
             dialog(" Variable and Array", 10, "frmProgCfgVF"),
             dialog(" Write to EEPROM", 2, "frmProgCfgROM"),
         }},
        {" I/O", "",
         {
             dialog(" Output", 0, "frmProgCfgOP"),
             dialog(" Dedicated Inputs", 1, "frmProgIOSW"),
         }},
        {" Motion", "",
         {
             axes(" 2D Circular Motion", 0, "frmProgMotCir", 1,
                  "Require at least 2-axis system to run coordinated motion"),
             dialog(" Abort Motion", 1, "frmProgMotAB"),
             dialog(" Begin Motion", 2, "frmProgMotBG"),
             dialog(" Contour Mode", 3, "frmProgMotCM"),
             axes(" Electronic CAM", 4, "frmProgMotCAM", 1, "Require at least 2-axis system to run electronic CAM"),
             dialog(" Electronic Gearing", 5, "frmProgMotGear"),
             dialog(" Disable Elect. Gearing", 13, "frmProgMotDisGR"),
             dialog(" Home", 6, "frmProgMotHom"),
             dialog(" Incremental Position", 12, "frmProgMotIP"),
             axes(" Linear Interpolation", 8, "frmProgMotLI", 1,
                  "Require at least 2-axis system to run linear interpolation"),
             dialog(" Motion Parameters", 9, "frmProgMotPara"),
             dialog(" Single Axis Move", 7, "frmProgMotJog"),
             dialog(" Stop Motion", 10, "frmProgMotST"),
             axes(" Tangent Motion", 11, "frmProgMotTN", 2, "Require at least 3-axis system to run tangent motion"),
         }},
        {" Program Flow", "",
         {
             {" Auto Execution", 11, A::AutoExecution, ""},
             dialog(" Clear Screen", 14, "frmProgFlowClrScrn"),
             dialog(" End", 0, "frmProgFlowEN"),
             dialog(" Execute", 1, "frmProgFlowXQ"),
             dialog(" Halt Task", 2, "frmProgFlowHX"),
             dialog(" Interrupt", 3, "frmProgFlowII"),
             dialog(" Jump", 4, "frmProgFlowJPBasic"),
             dialog(" Label", 5, "frmProgFlowLabel"),
             dialog(" Print", 6, "frmProgFlowMG"),
             dialog(" Repeat", 12, "frmProgFlowRP"),
             {" Subroutine", 7, A::Subroutine, "frmProgFlowSub"},
             dialog(" User Interface", 9, "frmProgFlowIN"),
             dialog(" Wait", 10, "frmProgFlowWT"),
             dialog(" Wait For Condition", 8, "frmProgFlowTpt"),
             dialog(" Zero Subroutine Stack", 13, "frmProgFlowZS"),
         }},
        {" Servo Settings", "",
         {
             dialog(" Dual Loop", 1, "frmProgServoDV"),
             dialog(" Feedforward", 2, "frmProgServoFF"),
             dialog(" Loop Rate", 4, "frmProgServoLR"),
             dialog(" Offset", 5, "frmProgServoOF"),
             dialog(" PID Gains", 3, "frmProgServoPID"),
         }},
        {" System Limits", "",
         {
             dialog(" Following Error", 0, "frmProgLmtER"),
             dialog(" Integrator", 1, "frmProgLmtIL"),
             dialog(" Motor Disable Upon Error", 2, "frmProgLmtOE"),
             dialog(" Position", 3, "frmProgLmtPL"),
             dialog(" Torque", 4, "frmProgLmtTL"),
         }},
        {" Mathematical Equation", "frmProgMath", {}},
    };
    return groups;
}

const PaletteEntry* FindPaletteEntry(int group, int code)
{
    const std::vector<PaletteGroup>& groups = PaletteGroups();
    // Groups 0 and 7 have no entries and are left out. A new group with entries needs this limit
    // raised, or its entries will not be found.
    if (group < 1 || group > 6)
        return nullptr;
    // Group 3 with code 7 gives " Single Axis Move", although it stands twelfth in the Motion
    // group. An unknown code falls through to the null pointer.
    for (const PaletteEntry& entry : groups.at(std::size_t(group)).entries)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

const RoutineEnd* RoutineEndFor(int digit)
{
    // The command differs with the kind of routine: "%EN" closes a plain or COMINT subroutine,
    // "%RI" the ININT one, and "%RE" the other three. The rows must stay in the order of the
    // digits.
    static const RoutineEnd ends[] = {
        {"#End Of subroutine.", "%EN", "Currently in a subroutine. End the subroutine before creating a new one?"},
        {"#End of ININT.", "%RI",
         "Currently in a interrupt subroutine. End the subroutine before creating a new one?"},
        {"#End of MCTIME.", "%RE",
         "Currently in an in-position-timeout subroutine. End the the subroutine before creating a new one?"},
        {"#End of POSERR.", "%RE",
         "currently in a position error subroutine. End the subroutine before creating a new one?"},
        {"#End of LIMSWI.", "%RE",
         "currently in a limit switch subroutine. End the subroutine before creating a new one?"},
        {"#End of COMINT.", "%EN",
         "currently in a communication interrrupt subroutine. End the subroutine before creating a new one?"},
    };
    if (digit < 1 || digit > 6)
        return nullptr;
    // Digits start at 1 and the array at 0, so digit 3 gives the third row, "#End of MCTIME." with
    // "%RE". The limit above must match the number of rows, or this would read past the array.
    return &ends[digit - 1];
}
